#pragma once
/// A PCM WAV file written as it grows: the 44-byte header goes out first, every block of
/// samples is appended and the header's two sizes are brought up to date after it, so the
/// file is a valid WAV at every moment, even if the program ends without closing it.
///
/// When the disk fills, the block that did not fit is cut off again: the file stays a valid
/// WAV holding every block written before it, and the writer reports the failure.
#include <cstddef>
#include <cstdint>
#include <string>

namespace szt {

struct WaveFormat {
    uint32_t sampleRate = 44100;
    uint16_t bitsPerSample = 16;
    uint16_t channels = 2;
    uint16_t BlockAlign() const { return static_cast<uint16_t>(bitsPerSample / 8 * channels); }
    uint32_t ByteRate() const { return BlockAlign() * sampleRate; }
};

/// The canonical header for a data chunk of `dataBytes`.
std::string WaveHeader(const WaveFormat& format, uint32_t dataBytes);

class WaveFileWriter {
public:
    WaveFileWriter() = default;
    ~WaveFileWriter() { Close(); }
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    /// Creates (or truncates) the file and writes the header with empty data. False when the
    /// file cannot be created; Error() says why.
    bool Open(const std::string& path, const WaveFormat& format);
    bool IsOpen() const { return fd_ >= 0; }
    /// Appends a whole block; false (nothing of it kept) when it could not be written.
    bool Write(const void* data, size_t bytes);
    /// Brings the header up to date and closes the file. Safe to call twice.
    void Close();

    uint32_t DataBytes() const { return dataBytes_; }
    const WaveFormat& Format() const { return format_; }
    const std::string& Error() const { return error_; }

private:
    bool WriteSizes();

    int fd_ = -1;
    WaveFormat format_;
    uint32_t dataBytes_ = 0;
    std::string error_;
};

/// What a WAV file holds, read back (tests, the MP3 export's check).
struct WaveInfo {
    bool valid = false;
    WaveFormat format;
    uint32_t riffSize = 0;
    uint32_t dataBytes = 0;
    uint64_t fileBytes = 0;
    std::string samples;  ///< the data chunk's bytes
    double Seconds() const { return format.ByteRate() ? double(dataBytes) / format.ByteRate() : 0; }
    /// The largest absolute 16-bit sample.
    int Peak() const;
};
WaveInfo ReadWaveFile(const std::string& path);

}  // namespace szt
