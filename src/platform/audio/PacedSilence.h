#pragma once
/// Sound that goes nowhere but takes as long as it would to hear: with no sound server the
/// voice still speaks at the pace of speech, so dictation keeps its rhythm.
#include <chrono>
#include <thread>

#include "platform/AudioOutput.h"

namespace szt {

class PacedSilence : public AudioOutput {
public:
    bool Open(int sampleRate, int channels) override {
        rate_ = sampleRate > 0 ? sampleRate : 1;
        (void)channels;
        flushed_ = false;
        return true;
    }
    bool Write(const int16_t*, size_t frames) override {
        if (!flushed_) std::this_thread::sleep_for(std::chrono::microseconds(frames * 1000000 / rate_));
        return true;
    }
    void Flush() override { flushed_ = true; }
    void Close() override {}
    bool Audible() const override { return false; }

private:
    int rate_ = 1;
    bool flushed_ = false;
};

}  // namespace szt
