/*
 * Reads the reading view's text aloud one sentence at a time, moving through the phases Idle,
 * Speaking, Pausing and Paused. Prepare takes a copy of the text and splits it into sentences.
 * SpeakRange cuts a sentence or word into voice runs and feeds them one at a time to SpeechOutput,
 * while a poll timer advances the runs and adds up the time spoken. When the last run is done,
 * AfterSentence chooses a repeat, a pause, a stop or the end, and GoOnWith arms a pause timer that
 * speaks the next sentence. Click-to-read, repetition and interval settings change this path.
 * UpdateChecks copies the state to the ribbon after each change.
 */
#include "media/ReadingPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "media/SpeechOutput.h"
#include "media/VoiceTurns.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/DesktopFrame.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"

namespace szt {
namespace {

namespace C = CommandIds;

constexpr int kRepeatCounts[] = {3, 6, 10, 20, 50, 100};

/// The number written before `unit` in `text`, or -1.
int NumberBefore(const std::string& text, const std::string& unit) {
    const size_t at = Find(text, unit);
    if (at == npos) return -1;
    size_t from = at;
    while (from > 0 && text[from - 1] >= '0' && text[from - 1] <= '9') --from;
    if (from == at) return -1;
    return std::atoi(text.substr(from, at - from).c_str());
}

bool HasChinese(const std::string& gbk) {
    // Any byte at or above 0xB0 counts as Chinese.
    for (unsigned char c : gbk)
        if (c >= 0xB0) return true;
    return false;
}

}  // namespace

bool ReadingPlayer::ParseInterval(const std::string& gbk, Interval& interval) {
    // The exact "no pause" entry gives a zero interval. Otherwise a factor before 倍 and seconds
    // before 秒 are read. A missing part (-1) becomes 0, the factor is capped at 10 and the seconds
    // at 600. For example, "2倍" gives {2, 0}. Text with neither unit is refused.
    if (gbk == Utf8ToGbk("句间不停顿")) {
        interval = {};
        return true;
    }
    const int factor = NumberBefore(gbk, Utf8ToGbk("倍"));
    const int seconds = NumberBefore(gbk, Utf8ToGbk("秒"));
    if (factor < 0 && seconds < 0) return false;
    interval = {std::min(std::max(factor, 0), 10), std::min(std::max(seconds, 0), 600)};
    return true;
}

int ReadingPlayer::WordsPerMinute(int rateStep) {
    // espeak-ng's own rate is 175; the slowest step suits a dictation, the fastest a quick
    // run through a known text.
    static constexpr int kRates[] = {90, 115, 145, 175, 210, 250, 300};
    // Step -3 maps to index 0 (90), step 0 to 175 and step 3 to 300; out-of-range steps are
    // clamped first.
    return kRates[std::clamp(rateStep, -3, 3) + 3];
}

ReadingPlayer::ReadingPlayer(CMainFrame& frame, SpeechOutput& speech, VoiceTurns& turns)
    : frame_(frame), speech_(speech), turns_(turns) {
    int rate = 0;
    // Without a settings store the rate starts at step 0.
    if (SettingsStore* settings = frame_.Services().settings) rate = settings->GetInt(kRateSetting, 0);
    rate_ = std::clamp(rate, -3, 3);
    if (SpeechVoice* voice = speech_.Voice()) voice->SetRate(WordsPerMinute(rate_));
    UpdateChecks();
}

// --- playing ---------------------------------------------------------------------------

bool ReadingPlayer::Prepare() {
    TextBox* box = frame_.Services().readingTextBox;
    // sentences_ holds offsets into text_, so this copy must stay unchanged for as long as they
    // are used. Without a text box the text is empty and Prepare returns false.
    text_ = box ? box->GetText() : std::string();
    sentences_ = SplitReadingSentences(text_);
    return !sentences_.empty();
}

void ReadingPlayer::PlayOrPause() {
    // Pausing during a sentence resumes that sentence. Pausing during the gap resumes next_, which
    // GoOnWith has already set. Pausing during a clicked word resumes the word's sentence.
    if (phase_ == Phase::Speaking || phase_ == Phase::Pausing) {
        // Paused while a sentence sounds, the reading goes on with that sentence again; in the
        // pause after it, with the one that was to come.
        const bool speaking = phase_ == Phase::Speaking && !wordOnly_;
        frame_.KillTimer(kVoiceTimer);
        frame_.KillTimer(kPauseTimer);
        speech_.Silence();
        next_ = speaking ? current_ : next_;
        if (wordOnly_) next_ = current_;
        wordOnly_ = false;
        phase_ = Phase::Paused;
        UpdateChecks();
        return;
    }
    // A Paused player whose next_ has run past the end falls through and starts over from the
    // caret.
    if (phase_ == Phase::Paused && next_ < sentences_.size()) {
        turns_.Claim(VoiceTurns::User::Reading);
        SpeakSentence(next_);
        return;
    }
    if (!Prepare()) {
        frame_.App().PostNotice(1, Utf8ToGbk("没有可以朗读的文本！"), 3);
        return;
    }
    turns_.Claim(VoiceTurns::User::Reading);
    TellIfSilent();
    const ReadingView* view = frame_.Services().readingView;
    // SentenceAt may return sentences_.size() for a caret after the last sentence.
    size_t start = SentenceAt(sentences_, view ? view->CaretPosition() : 0);
    // A caret after the last sentence reads the text again from the top.
    if (start >= sentences_.size()) start = 0;
    SpeakSentence(start);
}

void ReadingPlayer::Stop() {
    frame_.KillTimer(kVoiceTimer);
    frame_.KillTimer(kPauseTimer);
    // The voice is silenced only while speaking, and the highlight is cleared only when something
    // could still be lit.
    if (phase_ == Phase::Speaking) speech_.Silence();
    if (phase_ != Phase::Idle) Light({}, 0);
    phase_ = Phase::Idle;
    wordOnly_ = false;
    repeating_ = false;
    repeatsLeft_ = 0;
    UpdateChecks();
}

void ReadingPlayer::SpeakSentence(size_t index) {
    // Clearing wordOnly_ means a full sentence always reads on afterwards.
    current_ = index;
    wordOnly_ = false;
    const ReadingSentence& s = sentences_[index];
    SpeakRange({s.start, s.length});
}

void ReadingPlayer::SpeakRange(TextRange range) {
    // Killing the pause timer keeps a pending pause from starting another sentence over this one.
    frame_.KillTimer(kPauseTimer);
    runs_ = VoiceRuns(std::string_view(text_).substr(range.start, range.length));
    run_ = 0;
    // spokenMs_ restarts for each range, so the interval factor scales with this sentence alone.
    spokenMs_ = 0;
    phase_ = Phase::Speaking;
    Light(range, 100);
    SpeakNextRun();
    frame_.SetTimer(kVoiceTimer, kPollMs);
    UpdateChecks();
}

void ReadingPlayer::SpeakNextRun() {
    if (run_ >= runs_.size()) return;
    speech_.SetSpeechText(runs_[run_]);
    speech_.StartSpeechThread();
}

void ReadingPlayer::OnVoiceTimer() {
    // A tick left over from a stopped or paused reading just kills its own timer.
    if (phase_ != Phase::Speaking) {
        frame_.KillTimer(kVoiceTimer);
        return;
    }
    // Spoken time grows by one poll period per tick, including the tick on which the voice is
    // found done. It is therefore measured to the poll period's precision.
    spokenMs_ += kPollMs;
    if (!speech_.Done()) return;
    if (++run_ < runs_.size()) {
        SpeakNextRun();
        return;
    }
    frame_.KillTimer(kVoiceTimer);
    AfterSentence();
}

void ReadingPlayer::AfterSentence() {
    // A clicked word never reads on; the player waits, paused, in the sentence that holds the
    // word.
    if (wordOnly_) {
        // 点读后暂停: the reading waits in the sentence of the word.
        wordOnly_ = false;
        next_ = current_;
        phase_ = Phase::Paused;
        UpdateChecks();
        return;
    }
    // For example, factor 2, 1500 ms spoken and 3 seconds give 2·1500 + 3000 = 6000 ms.
    const int pauseMs = interval_.factor * spokenMs_ + interval_.seconds * 1000;
    if (repeating_) {
        // repeatsLeft_ counts the plays still to come. A count of 3 is the first play plus two
        // more, each after at least kShortestRepeatPauseMs.
        if (repeatsLeft_ > 0) {
            --repeatsLeft_;
            GoOnWith(current_, std::max(pauseMs, kShortestRepeatPauseMs));
            return;
        }
        repeating_ = false;
        if (!goOnAfterRepeat_) {
            // A repetition started from a still view ends there; 播放 goes on after it.
            next_ = current_ + 1;
            phase_ = next_ < sentences_.size() ? Phase::Paused : Phase::Idle;
            if (phase_ == Phase::Idle) Light({}, 0);
            UpdateChecks();
            return;
        }
    }
    const size_t next = current_ + 1;
    if (next >= sentences_.size()) {
        FinishReading();
        return;
    }
    // Each blank line before the next sentence adds kBlankLineMs, unless blank lines are skipped.
    const int blanks = skipBlanks_ ? 0 : sentences_[next].blankLinesBefore * kBlankLineMs;
    GoOnWith(next, pauseMs + blanks);
}

void ReadingPlayer::GoOnWith(size_t index, int pauseMs) {
    next_ = index;
    // A zero or negative pause speaks the next sentence at once, without entering Pausing.
    if (pauseMs <= 0) {
        SpeakSentence(index);
        return;
    }
    phase_ = Phase::Pausing;
    // The sentence just read stays on show, no longer highlighted, through the pause.
    Light(lit_, 0);
    frame_.SetTimer(kPauseTimer, pauseMs);
    UpdateChecks();
}

void ReadingPlayer::OnPauseTimer() {
    // Killing the timer first makes it fire once. A tick that arrives after a pause or stop only
    // kills it.
    frame_.KillTimer(kPauseTimer);
    if (phase_ != Phase::Pausing) return;
    SpeakSentence(next_);
}

void ReadingPlayer::FinishReading() {
    phase_ = Phase::Idle;
    repeating_ = false;
    repeatsLeft_ = 0;
    Light({}, 0);
    UpdateChecks();
}

void ReadingPlayer::Light(TextRange range, int highlightPercent) {
    // lit_ remembers the range so GoOnWith can show it again without highlighting.
    lit_ = range;
    if (ReadingView* view = frame_.Services().readingView) view->LightRange(range.start, range.length);
    SubtitleWindow* subtitle = frame_.Services().subtitle;
    RibbonModel& ribbon = frame_.Ribbon();
    // The subtitle window follows the reading only while the ID_LYRICS button is checked.
    if (!subtitle || !ribbon.IsChecked(DesktopIds::ID_LYRICS)) return;
    const std::string text = range.length ? text_.substr(range.start, range.length) : std::string();
    const bool chinese = HasChinese(text);
    // 中文字幕 and 英文字幕 show only sentences of their language.
    if ((chinese && ribbon.IsChecked(C::ID_LYRICS_ENG)) || (!chinese && ribbon.IsChecked(C::ID_LYRICS_CHN))) {
        subtitle->ShowSubtitle("", 0);
        return;
    }
    subtitle->ShowSubtitle(text, highlightPercent);
}

void ReadingPlayer::TellIfSilent() {
    const SpeechVoice* voice = speech_.Voice();
    // Tells once per player, and only when there is no voice or the voice is not audible.
    if (toldSilent_ || (voice && voice->Audible())) return;
    toldSilent_ = true;
    frame_.App().PostNotice(2, Utf8ToGbk("没有找到声音服务器，朗读听不到声音；句子照常按朗读的速度移动。"), 5);
}

// --- settings of the reading -----------------------------------------------------------

void ReadingPlayer::SetRate(int step) {
    // The new step is applied to the voice, stored in settings, and shown on the rate buttons.
    rate_ = std::clamp(step, -3, 3);
    if (SpeechVoice* voice = speech_.Voice()) voice->SetRate(WordsPerMinute(rate_));
    if (SettingsStore* settings = frame_.Services().settings) settings->SetInt(kRateSetting, rate_);
    UpdateChecks();
}

void ReadingPlayer::ToggleClickToRead() {
    clickToRead_ = !clickToRead_;
    UpdateChecks();
}

void ReadingPlayer::SetClickMode(ClickMode mode) {
    // Choosing a mode also turns click-to-read on.
    clickMode_ = mode;
    clickToRead_ = true;
    UpdateChecks();
}

void ReadingPlayer::OnClick(size_t position) {
    if (!clickToRead_) return;
    // The text may have been typed since the last reading.
    if (phase_ == Phase::Idle && !Prepare()) return;
    if (clickMode_ == ClickMode::Sentence) {
        const size_t index = SentenceAt(sentences_, position);
        // A click in the gap before a sentence's start reads nothing.
        if (index >= sentences_.size() || position < sentences_[index].start) return;
        turns_.Claim(VoiceTurns::User::Reading);
        TellIfSilent();
        repeating_ = false;
        repeatsLeft_ = 0;
        SpeakSentence(index);
        return;
    }
    const ReadingSentence* sentence = nullptr;
    const size_t index = SentenceAt(sentences_, position);
    if (index < sentences_.size()) sentence = &sentences_[index];
    const PhraseIndex& words = frame_.App().Lists.Phrases;
    const TextRange range = CoveringWord(text_, position, words, frame_.App().Lists.PhraseWords);
    // No word covers the position, so nothing is read.
    if (range.length == 0) return;
    turns_.Claim(VoiceTurns::User::Reading);
    TellIfSilent();
    frame_.KillTimer(kVoiceTimer);
    repeating_ = false;
    repeatsLeft_ = 0;
    // current_ becomes the clicked sentence, or the last one when the click is past all sentences.
    // A later pause or play then resumes there.
    current_ = sentence ? index : (sentences_.empty() ? 0 : sentences_.size() - 1);
    SpeakRange(range);
    // AfterSentence checks this flag when the word has been spoken and pauses instead of reading
    // on.
    wordOnly_ = true;
}

void ReadingPlayer::ToggleRepeat() {
    if (!repeating_) {
        RepeatTimes(repeatCount_);
        return;
    }
    repeating_ = false;
    repeatsLeft_ = 0;
    // Ended while the reading went on, the reading goes on; else it waits where it was.
    if (!goOnAfterRepeat_ && phase_ != Phase::Idle && phase_ != Phase::Paused) PlayOrPause();
    UpdateChecks();
}

void ReadingPlayer::RepeatTimes(int count) {
    // A count below 1 becomes 1, meaning a single play with no repeats.
    repeatCount_ = std::max(count, 1);
    const bool reading = phase_ == Phase::Speaking || phase_ == Phase::Pausing;
    size_t index = current_;
    // During a reading the current sentence repeats. When idle, the sentence at the caret repeats,
    // clamped to the last. When paused, the sentence that was to come next repeats.
    if (phase_ == Phase::Idle) {
        if (!Prepare()) {
            frame_.App().PostNotice(1, Utf8ToGbk("没有可以朗读的文本！"), 3);
            return;
        }
        const ReadingView* view = frame_.Services().readingView;
        index = std::min(SentenceAt(sentences_, view ? view->CaretPosition() : 0), sentences_.size() - 1);
    } else if (phase_ == Phase::Paused && !reading) {
        index = std::min(next_, sentences_.size() - 1);
    }
    // goOnAfterRepeat_ decides whether AfterSentence reads on or stops once the repeats are done.
    goOnAfterRepeat_ = reading;
    repeating_ = true;
    repeatsLeft_ = repeatCount_ - 1;
    turns_.Claim(VoiceTurns::User::Reading);
    TellIfSilent();
    frame_.KillTimer(kVoiceTimer);
    // Whatever is sounding is cut off so the repetition starts cleanly.
    speech_.Silence();
    SpeakSentence(index);
}

void ReadingPlayer::ToggleSkipBlanks() {
    skipBlanks_ = !skipBlanks_;
    UpdateChecks();
}

void ReadingPlayer::OnIntervalCombo() {
    RibbonModel& ribbon = frame_.Ribbon();
    Interval interval;
    // Text that does not parse leaves the current interval in force.
    if (!ParseInterval(ribbon.ComboText(C::ID_SENTENCE_INTERVAL), interval)) {
        frame_.App().PostNotice(1, Utf8ToGbk("句间间隔请选列表中的一项，如“停顿3秒”。"), 5);
        return;
    }
    interval_ = interval;
}

void ReadingPlayer::ToggleChineseOnly() {
    chineseOnly_ = !chineseOnly_;
    ReadingView* view = frame_.Services().readingView;
    TextBox* box = frame_.Services().readingTextBox;
    // Pinyin lines are found in the box's current text; turning the mode off shows every line.
    if (view && box) view->SetHiddenLines(chineseOnly_ ? PinyinLineIndexes(box->GetText()) : std::vector<size_t>{});
    UpdateChecks();
}

void ReadingPlayer::ChangeMargins(int delta) {
    // Margins stay between 0 and kLargestMargin.
    margins_ = std::clamp(margins_ + delta, 0, kLargestMargin);
    if (ReadingView* view = frame_.Services().readingView) view->SetMargins(margins_);
}

void ReadingPlayer::ToggleCentered() {
    centered_ = !centered_;
    if (ReadingView* view = frame_.Services().readingView) view->SetCentered(centered_);
    UpdateChecks();
}

void ReadingPlayer::OnTextChanged() {
    // The old sentences_ offsets do not fit a changed text, so any reading stops.
    if (phase_ != Phase::Idle) Stop();
    ReadingView* view = frame_.Services().readingView;
    TextBox* box = frame_.Services().readingTextBox;
    // A new text shows every line; only hidden pinyin lines need finding again.
    if (view && box && chineseOnly_) view->SetHiddenLines(PinyinLineIndexes(box->GetText()));
}

void ReadingPlayer::UpdateChecks() {
    RibbonModel& ribbon = frame_.Ribbon();
    ribbon.SetChecked(C::ID_PLAY_PAUSE, phase_ == Phase::Speaking || phase_ == Phase::Pausing);
    // The button at FAST3 + k is checked when rate_ == 3 - k, so FAST3 stands for step 3 and SLOW3
    // for step -3.
    for (int id = C::ID_RATE_FAST3; id <= C::ID_RATE_SLOW3; ++id) ribbon.SetChecked(id, 3 - (id - C::ID_RATE_FAST3) == rate_);
    ribbon.SetChecked(C::ID_CLICKMODE, clickToRead_);
    ribbon.SetChecked(C::ID_CLICKMODE_PAUSE, clickToRead_ && clickMode_ == ClickMode::Word);
    ribbon.SetChecked(C::ID_CLICKMODE_CONTINUE, clickToRead_ && clickMode_ == ClickMode::Sentence);
    ribbon.SetChecked(C::ID_BEGIN_REPEAT, repeating_);
    ribbon.SetChecked(C::ID_JUMP_BLANK, skipBlanks_);
    ribbon.SetChecked(C::ID_HANZI_MODE, chineseOnly_);
    ribbon.SetChecked(C::ID_TEXT_CENTER, centered_);
}

}  // namespace szt
