// The time from handing a text over to the voice's first sample: the voice speaks into
// speakers that take the sound at once, so the figure is the program's own delay.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/AudioOutput.h"
#include "platform/speech/EspeakVoice.h"

namespace szt::bench {

/// Sound that goes nowhere, at once.
class Discard : public AudioOutput {
public:
    bool Open(int, int) override { return true; }
    bool Write(const int16_t*, size_t) override { return true; }
    void Close() override {}
};

class FirstSample {
public:
    explicit FirstSample(EspeakVoice& voice) {
        voice.OnFirstSample([this] {
            std::lock_guard lock(mutex_);
            heard_ = true;
            heardAt_ = std::chrono::steady_clock::now();
            cv_.notify_all();
        });
    }
    /// Seconds from now until `start()` makes the voice sound.
    template <class Start>
    double Measure(Start start) {
        {
            std::lock_guard lock(mutex_);
            heard_ = false;
        }
        const auto begin = std::chrono::steady_clock::now();
        start();
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return heard_; });
        return std::chrono::duration<double>(heardAt_ - begin).count();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool heard_ = false;
    std::chrono::steady_clock::time_point heardAt_;
};

}  // namespace szt::bench
