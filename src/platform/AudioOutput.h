#pragma once
/// Somewhere 16-bit PCM sound goes: the sound server, a WAV file, or nowhere at the pace of
/// real time.
#include <cstddef>
#include <cstdint>
#include <string>

namespace szt {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Prepares for interleaved 16-bit samples at this rate; false with a reason in Error().
    virtual bool Open(int sampleRate, int channels) = 0;
    /// Plays or stores `frames` frames; may block at the pace of playback.
    virtual bool Write(const int16_t* samples, size_t frames) = 0;
    /// Drops what is queued but not yet heard.
    virtual void Flush() {}
    /// Waits until everything written has been heard, then releases the device or file.
    virtual void Close() = 0;
    virtual std::string Error() const { return {}; }
    /// False when the sound is heard by no one (no sound server).
    virtual bool Audible() const { return true; }
};

}  // namespace szt
