#pragma once
/// Speakers without sound: counts what was played, so tests see that a sound was heard and
/// how long it was.
#include <atomic>
#include <cstddef>

#include "platform/AudioOutput.h"

namespace szt {

class FakeAudioOutput : public AudioOutput {
public:
    bool Open(int sampleRate, int channels) override {
        sampleRate_ = sampleRate;
        channels_ = channels;
        ++opened;
        return true;
    }
    bool Write(const int16_t*, size_t frames) override {
        framesPlayed += frames;
        return true;
    }
    void Flush() override { ++flushed; }
    void Close() override { ++closed; }
    bool Audible() const override { return audible; }

    double SecondsPlayed() const { return sampleRate_ > 0 ? double(framesPlayed) / sampleRate_ : 0; }
    int Channels() const { return channels_; }

    std::atomic<size_t> framesPlayed{0};
    std::atomic<int> opened{0}, flushed{0}, closed{0};
    bool audible = true;

private:
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace szt
