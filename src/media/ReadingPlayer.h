#pragma once
/// Reading aloud in the reading view (阅读 › 播放控制): 播放 reads the view from the caret (or
/// the top) sentence by sentence, Chinese with the Chinese voice and English with the English
/// one; the sentence being read is lit in the view and, while desktop subtitles are on, shown
/// on the subtitle window. A second press pauses, a third goes on with the sentence it paused
/// in. Pinyin lines are not read.
///
/// Around that: the speaking rate (seven steps, kept between runs), click-to-read (the word
/// under the click, or the sentence from which reading goes on), repeating a sentence, the
/// pause between sentences, skipping blank lines, and the view's pinyin lines, margins and
/// centring. Everything runs on the frame's timers; the voice is only polled.
///
///   ReadingPlayer player(frame, speech, turns);
///   player.PlayOrPause();        // reads from the caret
///   player.OnClick(position);    // with click-to-read on: the word there
#include <string>
#include <vector>

#include "media/ReadingScript.h"

namespace szt {

class CMainFrame;
class SpeechOutput;
class VoiceTurns;

class ReadingPlayer {
public:
    static constexpr int kVoiceTimer = 3291301;  ///< polls the voice while a sentence sounds
    static constexpr int kPauseTimer = 3291302;  ///< the pause before the next sentence
    static constexpr int kPollMs = 50;
    /// A blank line holds the reading this long unless 跳过空白 is on.
    static constexpr int kBlankLineMs = 1000;
    /// A repetition never follows the one before without a breath.
    static constexpr int kShortestRepeatPauseMs = 500;
    static constexpr int kMarginStep = 40;
    static constexpr int kLargestMargin = 400;
    static constexpr int kStartMargin = 50;
    static constexpr const char* kRateSetting = "ReadingRate";

    enum class Phase { Idle, Speaking, Pausing, Paused };
    /// 点读后暂停: the word under the click, then the reading waits there; 点读后继续播放: the
    /// sentence under the click, and the reading goes on from it.
    enum class ClickMode { Word, Sentence };

    /// The pause after a sentence: `factor` times as long as it took to say, plus `seconds`.
    struct Interval {
        int factor = 0;
        int seconds = 0;
        bool operator==(const Interval&) const = default;
    };
    /// The pause a 句间间隔 text names ("停顿2倍对白时长", "停顿1倍对白时长+3秒", "停顿6秒",
    /// "句间不停顿"); false for a text that names none.
    static bool ParseInterval(const std::string& gbk, Interval& interval);
    /// Words per minute of a rate step, −3 (slowest) to +3.
    static int WordsPerMinute(int rateStep);

    ReadingPlayer(CMainFrame& frame, SpeechOutput& speech, VoiceTurns& turns);

    /// 播放: starts, pauses or goes on.
    void PlayOrPause();
    /// Ends the reading: the voice stops and the light goes out.
    void Stop();
    /// 语音速度 and its seven steps.
    void SetRate(int step);
    int Rate() const { return rate_; }
    /// 启用点读 and its two modes.
    void ToggleClickToRead();
    void SetClickMode(ClickMode mode);
    void OnClick(size_t position);
    /// 开始复读 (starts or ends it) and the counts of its menu (each starts it).
    void ToggleRepeat();
    void RepeatTimes(int count);
    void ToggleSkipBlanks();
    /// 句间间隔: read from the combo's text.
    void OnIntervalCombo();
    /// 中文模式: the pinyin lines hidden or shown.
    void ToggleChineseOnly();
    void ChangeMargins(int delta);
    void ToggleCentered();
    /// The view's text changed: the reading ends, and hidden pinyin lines are found again.
    void OnTextChanged();

    void OnVoiceTimer();
    void OnPauseTimer();

    Phase CurrentPhase() const { return phase_; }
    /// The index of the sentence being read (or paused in) among Sentences().
    size_t Current() const { return current_; }
    const std::vector<ReadingSentence>& Sentences() const { return sentences_; }
    int RepeatsLeft() const { return repeatsLeft_; }
    bool Repeating() const { return repeating_; }
    Interval SentenceInterval() const { return interval_; }
    int Margins() const { return margins_; }

private:
    bool Prepare();
    void SpeakSentence(size_t index);
    void SpeakRange(TextRange range);
    void SpeakNextRun();
    void AfterSentence();
    void GoOnWith(size_t index, int pauseMs);
    void FinishReading();
    void Light(TextRange range, int highlightPercent);
    void TellIfSilent();
    void UpdateChecks();

    CMainFrame& frame_;
    SpeechOutput& speech_;
    VoiceTurns& turns_;
    std::string text_;
    std::vector<ReadingSentence> sentences_;
    std::vector<std::string> runs_;
    size_t run_ = 0;
    TextRange lit_;
    Phase phase_ = Phase::Idle;
    size_t current_ = 0;
    size_t next_ = 0;
    int spokenMs_ = 0;
    bool wordOnly_ = false;
    int repeatCount_ = 3;
    int repeatsLeft_ = 0;
    bool repeating_ = false;
    bool goOnAfterRepeat_ = false;
    int rate_ = 0;
    bool clickToRead_ = false;
    ClickMode clickMode_ = ClickMode::Word;
    bool skipBlanks_ = false;
    Interval interval_;
    bool chineseOnly_ = false;
    int margins_ = kStartMargin;
    bool centered_ = false;
    bool toldSilent_ = false;
};

}  // namespace szt
