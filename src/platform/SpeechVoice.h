#pragma once
/// The text-to-speech voice every part that speaks shares. Speak blocks until the text has
/// been heard (or skipped), so it runs on a speech thread; Skip and Status may be called from
/// any thread.
#include <cstdint>
#include <string>

namespace szt {

/// The voice's status in the order the status poll fills it.
struct VoiceStatus {
    uint32_t currentStream = 0;
    uint32_t lastQueued = 0;
    uint32_t lastResult = 0;
    uint32_t runningState = 1;  ///< 1 done, 2 speaking

    static constexpr uint32_t kDone = 1;
    static constexpr uint32_t kSpeaking = 2;
    bool Done() const { return runningState == kDone; }
};

class SpeechVoice {
public:
    virtual ~SpeechVoice() = default;
    /// Speaks a GBK text and returns when it has been spoken or skipped. False when the voice
    /// cannot speak (no voice data).
    virtual bool Speak(const std::string& gbk) = 0;
    /// Discards whatever is being spoken or waits to be spoken.
    virtual void Skip() = 0;
    virtual VoiceStatus Status() const = 0;
    /// Words per minute for the utterances that follow (0: the voice's own rate).
    virtual void SetRate(int /*wordsPerMinute*/) {}
    /// False when what is spoken goes nowhere (no sound server): it still takes as long.
    virtual bool Audible() const { return true; }
};

}  // namespace szt
