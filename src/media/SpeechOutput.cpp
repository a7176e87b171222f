/*
 * Speaks text through voice_ on short-lived worker threads, or inline when not threaded. The text
 * passes through speechText_ under mutex_, so a worker speaks whatever text is latest when it
 * runs. pending_ counts requests not yet finished and makes Poll report speaking even before the
 * voice starts. Finished workers are joined and dropped at the next start, and the destructor
 * skips the voice and joins the rest.
 */
#include "media/SpeechOutput.h"

#include "text/Trim.h"

namespace szt {

SpeechOutput::~SpeechOutput() {
    // Skip comes before the joins, so a worker still speaking is told to stop before the
    // destructor waits on it.
    if (voice_) voice_->Skip();
    for (auto& w : workers_)
        if (w->thread.joinable()) w->thread.join();
}

void SpeechOutput::Speak(const std::string& gbk) {
    std::string text = Trim(gbk);
    // A single byte or less after trimming is not spoken, which also drops empty input.
    if (text.size() <= 1) return;
    SetSpeechText(std::move(text));
    StartSpeechThread();
}

void SpeechOutput::SetSpeechText(std::string gbk) {
    std::lock_guard lock(mutex_);
    speechText_ = std::move(gbk);
}

std::string SpeechOutput::SpeechText() const {
    std::lock_guard lock(mutex_);
    return speechText_;
}

void SpeechOutput::StartSpeechThread() {
    if (!voice_) return;
    // The request is counted before any thread exists, so Poll reports speaking at once.
    ++pending_;
    if (!threaded_) {
        Run();
        return;
    }
    Reap();
    auto worker = std::make_unique<Worker>();
    Worker* w = worker.get();
    // Skip before the thread starts, so the old utterance stops even while the new thread
    // waits to be scheduled.
    voice_->Skip();
    w->thread = std::thread([this, w] {
        Run();
        w->finished = true;
    });
    workers_.push_back(std::move(worker));
}

void SpeechOutput::Run() {
    const std::string text = Trim(SpeechText());
    if (!text.empty()) {
        voice_->Skip();
        const bool ok = voice_->Speak(text);
        std::lock_guard lock(mutex_);
        lastError_ = ok ? std::string() : std::string("speech failed");
    }
    --pending_;
}

void SpeechOutput::Reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->finished) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

VoiceStatus SpeechOutput::Poll() const {
    VoiceStatus s = voice_ ? voice_->Status() : VoiceStatus{};
    // Between a request and its end, speaking is reported even while the voice itself is idle.
    if (pending_ > 0) s.runningState = VoiceStatus::kSpeaking;
    return s;
}

std::string SpeechOutput::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

}  // namespace szt
