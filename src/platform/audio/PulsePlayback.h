#pragma once
/// Playback through the PulseAudio sound server (libpulse-simple). The stream's buffer is set
/// explicitly and short, so a skipped utterance stops at once and speech starts without the
/// server's default half-second of buffering.
#include <mutex>
#include <string>

#include "platform/AudioOutput.h"

struct pa_simple;

namespace szt {

class PulsePlayback : public AudioOutput {
public:
    /// `latencyMs`: the most sound that waits in the server's buffer.
    explicit PulsePlayback(std::string appName = "shizitie", int latencyMs = 100)
        : appName_(std::move(appName)), latencyMs_(latencyMs) {}
    ~PulsePlayback() override { Close(); }
    bool Open(int sampleRate, int channels) override;
    bool Write(const int16_t* samples, size_t frames) override;
    void Flush() override;
    void Close() override;
    std::string Error() const override { return error_; }

    /// True when a sound server answers (a stream can be opened).
    static bool ServerAvailable();

private:
    std::string appName_;
    int latencyMs_;
    std::mutex mutex_;
    pa_simple* stream_ = nullptr;
    int channels_ = 1;
    bool flushed_ = false;
    std::string error_;
};

}  // namespace szt
