#pragma once
/// The speech-output service every part that speaks shares: one voice, the speech text, a
/// short-lived speech thread per utterance and the status poll. Callers never wait on a
/// speech thread; they poll from their timers.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/SpeechVoice.h"

namespace szt {

class SpeechOutput {
public:
    /// `threaded` false runs each "thread" at once on the caller's thread (tests on a fake
    /// voice, whose Speak returns at once).
    explicit SpeechOutput(SpeechVoice* voice, bool threaded = true) : voice_(voice), threaded_(threaded) {}
    ~SpeechOutput();
    SpeechOutput(const SpeechOutput&) = delete;
    SpeechOutput& operator=(const SpeechOutput&) = delete;

    /// Speak text: trimmed; a text of one byte or less is ignored.
    void Speak(const std::string& gbk);
    /// The shared speech text the next speech thread speaks.
    void SetSpeechText(std::string gbk);
    std::string SpeechText() const;
    /// Starts a speech thread for the current speech text; it skips whatever the voice is
    /// still saying first.
    void StartSpeechThread();

    /// Cuts short whatever the voice is saying.
    void Silence() {
        if (voice_) voice_->Skip();
    }
    SpeechVoice* Voice() const { return voice_; }

    /// The voice status; an utterance handed over but not yet begun counts as speaking, so a
    /// poll right after Speak never reads "done".
    VoiceStatus Poll() const;
    bool Done() const { return Poll().Done(); }
    /// Why the last utterance could not be spoken; empty when it was.
    std::string LastError() const;

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void Run();
    void Reap();

    SpeechVoice* voice_;
    bool threaded_;
    mutable std::mutex mutex_;
    std::string speechText_;
    std::string lastError_;
    std::atomic<int> pending_{0};
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace szt
