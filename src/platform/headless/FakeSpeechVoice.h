#pragma once
/// A voice on a virtual clock: each utterance "sounds" for a time that grows with its length,
/// and is recorded with the times it started and ended, so tests can check what was said and
/// when without sound.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/SpeechVoice.h"

namespace szt {

class FakeSpeechVoice : public SpeechVoice {
public:
    struct Utterance {
        std::string text;  ///< GBK
        int64_t startMs;
        int64_t endMs;     ///< when it finished or was cut short
        bool skipped = false;
        int rate = 0;  ///< words per minute it was spoken at (0: the voice's own)
    };

    /// `now` reads the virtual clock; every byte of text takes `msPerByte` to speak.
    explicit FakeSpeechVoice(std::function<int64_t()> now, int msPerByte = 100)
        : now_(std::move(now)), msPerByte_(msPerByte) {}

    bool Speak(const std::string& gbk) override {
        std::lock_guard lock(mutex_);
        const int64_t t = now_();
        // A faster rate speaks each byte in less time; 175 words a minute is the voice's own.
        const int64_t perByte = rate_ > 0 ? msPerByte_ * 175 / rate_ : msPerByte_;
        utterances_.push_back({gbk, t, t + static_cast<int64_t>(gbk.size()) * perByte, false, rate_});
        ++queued_;
        return true;
    }
    void Skip() override {
        std::lock_guard lock(mutex_);
        const int64_t t = now_();
        if (!utterances_.empty() && utterances_.back().endMs > t) {
            utterances_.back().endMs = t;
            utterances_.back().skipped = true;
        }
    }
    VoiceStatus Status() const override {
        std::lock_guard lock(mutex_);
        VoiceStatus s;
        s.lastQueued = queued_;
        s.currentStream = queued_;
        const bool speaking = !utterances_.empty() && utterances_.back().endMs > now_();
        s.runningState = speaking ? VoiceStatus::kSpeaking : VoiceStatus::kDone;
        return s;
    }

    void SetRate(int wordsPerMinute) override {
        std::lock_guard lock(mutex_);
        rate_ = wordsPerMinute;
    }
    bool Audible() const override { return audible; }
    /// False plays the part of a machine without a sound server.
    bool audible = true;

    std::vector<Utterance> Utterances() const {
        std::lock_guard lock(mutex_);
        return utterances_;
    }

private:
    mutable std::mutex mutex_;
    std::function<int64_t()> now_;
    int msPerByte_;
    std::vector<Utterance> utterances_;
    uint32_t queued_ = 0;
    int rate_ = 0;
};

}  // namespace szt
