/*
 * Writes and reads back PCM WAV files in the fixed 44-byte header layout. Open writes a header
 * that claims no data. Each Write puts a block at offset 44 plus the bytes already written, then
 * WriteSizes rewrites the RIFF size at offset 4 and the data size at offset 40, so the header
 * matches the data after every block. A block that fails is cut off again with ftruncate.
 * ReadWaveFile parses the same layout and marks a file valid only when its sizes, format tag and
 * byte rate agree.
 */
#include "platform/audio/WaveFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace szt {
namespace {

// Little-endian, low byte first: 0x12345678 becomes the bytes 78 56 34 12.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
// Reads the byte at `at + 3` first and shifts it up, so this undoes Put32.
uint32_t Get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
uint16_t Get16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

// Writes at an explicit offset, so the file position never matters, and repeats after short writes
// until every byte is out. An interrupted call is retried; any other error or a zero-byte write
// returns false.
bool PutAll(int fd, const char* data, size_t bytes, off_t at) {
    while (bytes > 0) {
        const ssize_t n = pwrite(fd, data, bytes, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        bytes -= static_cast<size_t>(n);
        at += n;
    }
    return true;
}

}  // namespace

std::string WaveHeader(const WaveFormat& f, uint32_t dataBytes) {
    std::string h;
    h += "RIFF";
    // 36 is the header's length after this field without the data: 4 for "WAVE", 24 for the fmt
    // chunk and 8 for the data chunk's header, giving 44 bytes in all.
    Put32(h, 36 + dataBytes);
    h += "WAVE";
    h += "fmt ";
    Put32(h, 16);
    // Format tag 1 is uncompressed PCM; ReadWaveFile accepts no other.
    Put16(h, 1);
    Put16(h, f.channels);
    Put32(h, f.sampleRate);
    Put32(h, f.ByteRate());
    Put16(h, f.BlockAlign());
    Put16(h, f.bitsPerSample);
    h += "data";
    Put32(h, dataBytes);
    return h;
}

bool WaveFileWriter::Open(const std::string& path, const WaveFormat& format) {
    // Closing first finalises the sizes of any file this writer still has open.
    Close();
    format_ = format;
    dataBytes_ = 0;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = path + ": " + std::strerror(errno);
        return false;
    }
    const std::string header = WaveHeader(format_, 0);
    if (!PutAll(fd_, header.data(), header.size(), 0)) {
        error_ = path + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

bool WaveFileWriter::Write(const void* data, size_t bytes) {
    if (fd_ < 0) return false;
    if (bytes == 0) return true;
    // The next block begins where the data written so far ends.
    const off_t end = 44 + static_cast<off_t>(dataBytes_);
    // The cap keeps `36 + dataBytes` inside 32 bits, so the RIFF size field cannot wrap.
    if (dataBytes_ + bytes > 0xFFFFFFFFu - 36 || !PutAll(fd_, static_cast<const char*>(data), bytes, end)) {
        error_ = dataBytes_ + bytes > 0xFFFFFFFFu - 36 ? "WAV file full" : std::strerror(errno);
        // A block cut in the middle would leave a torn frame: the file ends after the last
        // whole block.
        if (ftruncate(fd_, end) != 0) error_ += "; truncate failed";
        return false;
    }
    // The count grows only after the whole block is on disk, so a failed block never shows in the
    // header.
    dataBytes_ += static_cast<uint32_t>(bytes);
    return WriteSizes();
}

bool WaveFileWriter::WriteSizes() {
    std::string riff, data;
    Put32(riff, 36 + dataBytes_);
    Put32(data, dataBytes_);
    // Rewriting bytes that exist needs no new disk space, so this works on a full disk too.
    return PutAll(fd_, riff.data(), 4, 4) && PutAll(fd_, data.data(), 4, 40);
}

void WaveFileWriter::Close() {
    if (fd_ < 0) return;
    // The result is not checked; the descriptor is closed either way, and `fd_ = -1` makes a
    // second Close do nothing.
    WriteSizes();
    ::close(fd_);
    fd_ = -1;
}

int WaveInfo::Peak() const {
    int peak = 0;
    // Reads each pair of bytes as a signed little-endian sample; an odd byte left at the end is
    // skipped. The absolute value of -32768 still fits in an int.
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const int v = static_cast<int16_t>(Get16(samples, i));
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

WaveInfo ReadWaveFile(const std::string& path) {
    WaveInfo info;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives the default WaveInfo, with `valid` false.
    if (!in) return info;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    info.fileBytes = bytes.size();
    // Only the fixed offsets are checked, so a file with any other chunk between fmt and data is
    // not recognised.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        bytes.compare(12, 4, "fmt ") != 0 || bytes.compare(36, 4, "data") != 0)
        return info;
    info.riffSize = Get32(bytes, 4);
    info.format.channels = Get16(bytes, 22);
    info.format.sampleRate = Get32(bytes, 24);
    info.format.bitsPerSample = Get16(bytes, 34);
    info.dataBytes = Get32(bytes, 40);
    // Valid needs PCM, a RIFF size of 36 plus the data size, a file exactly 44 bytes plus the
    // data, and a byte rate that matches the format.
    info.valid = Get16(bytes, 20) == 1 && info.riffSize == 36 + info.dataBytes && bytes.size() == 44 + info.dataBytes &&
                 Get32(bytes, 28) == info.format.ByteRate();
    // The samples are filled even when the file is not valid.
    info.samples = bytes.substr(44);
    return info;
}

}  // namespace szt
