/*
 * Reads the dictation box aloud sentence by sentence, driven only by three frame timers and by
 * polling whether the voice is done. StartOrStop keeps the lines DictationLines accepts, writes
 * them back, announces the count and arms the sentence timer. OnSentenceTimer speaks the numbered
 * sentence and arms the utterance timer. That timer polls every 200 ms until the voice is done,
 * then either arms the repeat timer after the interval or moves to the next sentence. Pausing only
 * sets a flag that each handler checks before doing anything, and UpdateChecks mirrors running,
 * pause and smart level onto the ribbon.
 */
#include "media/CHanZiVoiceDlg.h"

#include <algorithm>
#include <cstdio>

#include "media/DictationText.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/ReadingViewCommands.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Fills a UTF-8 printf pattern with up to two ints into a 128-byte buffer, truncating longer
// results, then converts it to GBK; b defaults to 0 and is ignored by patterns with one
// placeholder.
std::string Format(const char* utf8Pattern, int a, int b = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, utf8Pattern, a, b);
    return Utf8ToGbk(buffer);
}

}  // namespace

CHanZiVoiceDlg::CHanZiVoiceDlg(CMainFrame& frame, TextBox& box, ReadingView* look, SpeechOutput& speech)
    : frame_(frame), box_(box), look_(look), speech_(speech) {
    // Called here so the ribbon shows the default smart level as checked from the start.
    UpdateChecks();
}

void CHanZiVoiceDlg::ApplyAppearance() {
    // Only the starting values: a nonzero smart level overwrites count and interval for every
    // sentence.
    playCount_ = kDefaultPlayCount;
    intervalMs_ = kDefaultIntervalMs;
    paused_ = false;
    UpdateChecks();
    ApplyLook();
}

void CHanZiVoiceDlg::ApplyLook() {
    if (!look_) return;
    const DisplaySettings& display = frame_.App().Display;
    ReadingFormat format = ReadingFormatOf(display);
    if (format.faceGbk.size() > 31) format.faceGbk.resize(31);
    // The size follows the vertical scale, e.g. scaleY 1.5 gives 1200.
    format.sizeTwips = static_cast<int>(800 * display.scaleY);
    look_->ApplyDefaultFormat(format);
}

void CHanZiVoiceDlg::ImportClipboard() {
    CKadoHanZiApp& app = frame_.App();
    // Switching into pane mode 4 resets the look and empties the box before the clipboard is read,
    // so an empty clipboard then leaves the box empty.
    if (app.PaneMode != 4) {
        frame_.ShowPaneMode(4);
        ApplyAppearance();
        box_.SetText("");
    }
    std::optional<std::string> text = frame_.Services().clipboard->GetText();
    // A missing clipboard text counts as blank, and so does whitespace only; either way the box
    // keeps what it had.
    const std::string trimmed = text ? Trim(*text) : std::string();
    if (trimmed.empty()) {
        app.PostNotice(1, Utf8ToGbk("剪贴板为空！"), 3);
        return;
    }
    box_.SetText(trimmed);
}

void CHanZiVoiceDlg::Shuffle() { box_.SetText(ShuffleLines(box_.GetText())); }

void CHanZiVoiceDlg::StartOrStop() {
    paused_ = false;
    // Stopping kills all three timers so no pending tick can speak again, and makes the box
    // editable once more.
    if (running_) {
        running_ = false;
        frame_.KillTimer(kSentenceTimer);
        frame_.KillTimer(kUtteranceTimer);
        frame_.KillTimer(kRepeatTimer);
        box_.SetReadOnly(false);
        frame_.App().SetStatusText(Utf8ToGbk("听写已停止"));
        UpdateChecks();
        return;
    }
    repeatCounter_ = 0;
    if (Trim(box_.GetText()).empty()) {
        // Nothing starts, so nothing is left running: the next press starts at once.
        frame_.App().PostNotice(1, Utf8ToGbk("没有输入文本！"), 3);
        UpdateChecks();
        return;
    }
    running_ = true;
    sentenceIndex_ = 0;
    // The first sentence is tried 2 s after the announcement starts and waits on later ticks until
    // it has ended.
    frame_.KillTimer(kSentenceTimer);
    frame_.SetTimer(kSentenceTimer, 2000);
    box_.SetReadOnly(true);
    std::string kept;
    // The box is rewritten with only the kept lines so that its line numbers match the sentence
    // indices SelectLine uses; with no kept line the count is 0 and the first tick finishes at
    // once.
    const std::vector<std::string> lines = DictationLines(box_.GetText());
    for (const std::string& line : lines) kept += line + "\n";
    sentenceTotal_ = static_cast<int>(lines.size());
    box_.SetText(kept);
    ApplyLook();
    box_.SetCaret(0);
    Say(Format("现在开始听写。一共有%d句。", sentenceTotal_));
    UpdateChecks();
}

void CHanZiVoiceDlg::TogglePause() {
    // The timers keep firing while paused; each handler returns early, so resuming continues at
    // the same step.
    paused_ = !paused_;
    UpdateChecks();
}

void CHanZiVoiceDlg::OnPasted() {
    // Counts the box's lines as they stand, without the filtering StartOrStop applies.
    sentenceTotal_ = static_cast<int>(box_.LineCount());
    sentenceIndex_ = 0;
    ApplyAppearance();
    box_.SetCaret(0);
}

void CHanZiVoiceDlg::OnPlayCountCombo() {
    playCount_ = ComboNumber(frame_.Ribbon().ComboText(CommandIds::ID_VOICE_TEXT_PLAYTIMES), Utf8ToGbk("次"));
}

void CHanZiVoiceDlg::OnIntervalCombo() {
    intervalMs_ = ComboNumber(frame_.Ribbon().ComboText(CommandIds::ID_VOICE_TEXT_INTERNAL), Utf8ToGbk("秒")) * 1000;
}

void CHanZiVoiceDlg::ToggleSmartInterval() {
    // Turning it on always picks level 2, not the level used before.
    smartLevel_ = smartLevel_ > 0 ? 0 : 2;
    UpdateChecks();
}

void CHanZiVoiceDlg::SetSmartLevel(int level) {
    smartLevel_ = level;
    UpdateChecks();
}

void CHanZiVoiceDlg::OnSentenceTimer() {
    if (paused_) return;
    // Finishing kills only the sentence timer; running_ stays true, so the ribbon shows it running
    // until StartOrStop is pressed again.
    if (sentenceIndex_ >= sentenceTotal_) {
        frame_.KillTimer(kSentenceTimer);
        Say(Utf8ToGbk("听写已经完成。"));
        // The count of the last sentence would read as if one were still to come.
        frame_.App().SetStatusText(Format("听写已完成，共%d句", sentenceTotal_));
        return;
    }
    // The timer stays armed and this check repeats each period until the previous utterance has
    // ended.
    if (!speech_.Done()) return;
    frame_.KillTimer(kSentenceTimer);
    FocusBox();
    sentencePrefix_ = Format("第%d句。", sentenceIndex_ + 1);
    frame_.App().SetStatusText(Format("第%d句/共%d句", sentenceIndex_ + 1, sentenceTotal_));
    currentSentence_ = Trim(SelectLine(sentenceIndex_));
    const std::string spoken = sentencePrefix_ + currentSentence_;
    Say(spoken);
    if (smartLevel_ > 0) {
        // The plan overwrites the combo values, so they hold only while the smart level is 0.
        const PlayPlan plan = SmartInterval(spoken, smartLevel_, frame_.App().Lists.PunctuationMarks);
        playCount_ = plan.playCount;
        intervalMs_ = plan.intervalMs;
    }
    frame_.SetTimer(kUtteranceTimer, 200);
}

void CHanZiVoiceDlg::OnUtteranceTimer() {
    if (paused_) return;
    if (!speech_.Done()) return;
    frame_.KillTimer(kUtteranceTimer);
    // Counts readings including the first: with playCount_ 2 the first reading makes it 1
    // (repeat), the repetition makes it 2 (next sentence); SkipRepetitions' 10000 ends the
    // sentence at the next count.
    ++repeatCounter_;
    if (repeatCounter_ < playCount_) {
        // A zero interval repeats at once (the shortest timer period).
        frame_.SetTimer(kRepeatTimer, std::max(intervalMs_, 10));
        return;
    }
    ++sentenceIndex_;
    repeatCounter_ = 0;
    // sentenceIndex_ may now equal the total, and the next sentence tick then announces
    // completion.
    frame_.SetTimer(kSentenceTimer, 200);
}

void CHanZiVoiceDlg::OnRepeatTimer() {
    if (paused_) return;
    frame_.KillTimer(kRepeatTimer);
    FocusBox();
    currentSentence_ = Trim(SelectLine(sentenceIndex_));
    // Repetitions leave out the sentence number.
    Say(currentSentence_);
    frame_.SetTimer(kUtteranceTimer, 200);
}

// Steps past index line breaks; running off the end marks the line as missing. For "ab\ncd" and
// index 1: start 3, end 5, lineLength_ 3, the selection is clamped to 2, and "cd" is returned.
std::string CHanZiVoiceDlg::SelectLine(int index) {
    const std::string text = box_.GetText();
    size_t start = 0;
    for (int i = 0; i < index && start <= text.size(); ++i) {
        const size_t end = text.find('\n', start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    if (start > text.size()) {
        lineStart_ = text.size();
        lineLength_ = 0;
        return {};
    }
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lineStart_ = start;
    lineLength_ = end - start + 1;
    box_.Select(start, std::min(lineLength_, text.size() - start));
    return text.substr(start, end - start);
}

void CHanZiVoiceDlg::Say(std::string gbk) {
    speech_.SetSpeechText(std::move(gbk));
    speech_.StartSpeechThread();
}

void CHanZiVoiceDlg::FocusBox() {
    // Focus moves only when a pane-focus service is present.
    if (PaneFocus* focus = frame_.Services().paneFocus) focus->FocusPane(4);
}

void CHanZiVoiceDlg::UpdateChecks() {
    RibbonModel& ribbon = frame_.Ribbon();
    ribbon.SetChecked(CommandIds::ID_TTS, running_);
    ribbon.SetChecked(CommandIds::ID_PAUSE_LISTENING, paused_);
    ribbon.SetChecked(CommandIds::ID_AUTO_INTERVAL, smartLevel_ > 0);
    // Levels 1 to 5 use consecutive command ids; only the active one is checked, and none when the
    // level is 0.
    for (int level = 1; level <= 5; ++level)
        ribbon.SetChecked(CommandIds::ID_LSN_INTERVAL1 + level - 1, smartLevel_ == level);
}

}  // namespace szt
