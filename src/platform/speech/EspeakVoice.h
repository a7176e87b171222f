#pragma once
/// The speech voice on espeak-ng, run synchronously: the synthesizer hands each block of
/// samples to a callback, which passes it to the audio output. Chinese is read by the
/// "cmn-latn-pinyin" voice (characters, and Latin letters as pinyin); a text without any
/// Chinese goes to an English voice.
///
/// espeak-ng keeps one synthesizer per process, so every EspeakVoice shares it and only one
/// utterance is synthesized at a time.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "platform/AudioOutput.h"
#include "platform/SpeechVoice.h"

namespace szt {

class EspeakVoice : public SpeechVoice {
public:
    static constexpr const char* kChineseVoice = "cmn-latn-pinyin";
    static constexpr const char* kEnglishVoice = "en-us";

    explicit EspeakVoice(AudioOutput& output) : output_(output) {}
    ~EspeakVoice() override;

    bool Speak(const std::string& gbk) override;
    void Skip() override;
    VoiceStatus Status() const override;

    /// Words per minute (espeak-ng's 80–450; 175 by default) and pitch (0–100, 50 default),
    /// for the utterances that follow.
    void SetRate(int wordsPerMinute) override { rate_ = wordsPerMinute; }
    bool Audible() const override { return output_.Audible(); }
    void SetPitch(int pitch) { pitch_ = pitch; }
    /// Called with the time of the first sample of each utterance (the speed benchmark).
    void OnFirstSample(std::function<void()> handler) { onFirstSample_ = std::move(handler); }
    /// The voice name a GBK text is read with.
    static const char* VoiceFor(const std::string& gbk);
    /// True when espeak-ng and its voice data can be started here.
    static bool Available();
    const std::string& Error() const { return error_; }

    /// The synthesizer's callback for one block of samples (internal).
    static int OnSynth(short* samples, int count, void* userData);

private:
    AudioOutput& output_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> speaking_{false};
    std::atomic<uint32_t> streams_{0};
    std::atomic<uint32_t> lastResult_{0};
    uint64_t speakingGeneration_ = 0;
    bool firstSample_ = false;
    bool outputFailed_ = false;
    std::atomic<int> rate_{0};
    int pitch_ = -1;
    std::function<void()> onFirstSample_;
    std::string error_;
};

}  // namespace szt
