#pragma once
/// The voice pane's dictation (听写): the text in the dictation box is read sentence by
/// sentence, each announced with its number and repeated the chosen number of times with a
/// pause in between, so that a pupil can write it down. Everything runs on the frame's timers;
/// the voice is only polled, never waited for.
#include <string>

#include "media/SpeechOutput.h"

namespace szt {

class CMainFrame;
class TextBox;
class ReadingView;

class CHanZiVoiceDlg {
public:
    // The dialog's own timers (its resource number before the timer number).
    static constexpr int kSentenceTimer = 3481100;   ///< sentence start
    static constexpr int kUtteranceTimer = 3481200;  ///< end of an utterance
    static constexpr int kRepeatTimer = 3481300;     ///< repeat after the pause
    static constexpr int kDefaultPlayCount = 3;
    static constexpr int kDefaultIntervalMs = 3000;
    static constexpr int kDefaultSmartLevel = 2;

    CHanZiVoiceDlg(CMainFrame& frame, TextBox& box, ReadingView* look, SpeechOutput& speech);

    /// Bold text in the reading colours and face, play count and interval back to their
    /// defaults, the pause cleared.
    void ApplyAppearance();
    /// Only the look: bold text in the reading colours and face.
    void ApplyLook();
    /// 剪贴板: the clipboard's text replaces the box's text.
    void ImportClipboard();
    /// 乱序: the distinct lines in a random order.
    void Shuffle();
    /// 朗读: starts the dictation, or stops a running one.
    void StartOrStop();
    /// 暂停: freezes the reading loop, or lets it go on.
    void TogglePause();
    /// The keypad's +: the sentence on show is not repeated again.
    void SkipRepetitions() { repeatCounter_ = 10000; }
    /// After a paste into the box: its lines are the new sentences.
    void OnPasted();
    /// 次数 and 间隔: read from their combo texts.
    void OnPlayCountCombo();
    void OnIntervalCombo();
    /// 智能间隔 and its five levels.
    void ToggleSmartInterval();
    void SetSmartLevel(int level);

    void OnSentenceTimer();
    void OnUtteranceTimer();
    void OnRepeatTimer();

    bool Running() const { return running_; }
    bool Paused() const { return paused_; }
    int PlayCount() const { return playCount_; }
    int IntervalMs() const { return intervalMs_; }
    int SmartLevel() const { return smartLevel_; }
    int SentenceIndex() const { return sentenceIndex_; }
    int SentenceTotal() const { return sentenceTotal_; }
    const std::string& CurrentSentence() const { return currentSentence_; }
    TextBox& Box() { return box_; }
    SpeechOutput& Speech() { return speech_; }

private:
    /// Line `index` of the box (without its line break), with its position and length + 1.
    std::string SelectLine(int index);
    void Say(std::string gbk);
    void UpdateChecks();
    void FocusBox();

    CMainFrame& frame_;
    TextBox& box_;
    ReadingView* look_;
    SpeechOutput& speech_;

    std::string sentencePrefix_;
    std::string currentSentence_;
    int sentenceIndex_ = 0;
    int sentenceTotal_ = 0;
    size_t lineStart_ = 0;
    size_t lineLength_ = 0;
    int repeatCounter_ = 0;
    int playCount_ = kDefaultPlayCount;
    int intervalMs_ = kDefaultIntervalMs;
    bool paused_ = false;
    bool running_ = false;
    int smartLevel_ = kDefaultSmartLevel;
};

}  // namespace szt
