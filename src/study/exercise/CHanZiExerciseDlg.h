#pragma once
/// The character exercise window (PaneMode 9): the characters of CurrentCharList one by one,
/// rebuilt stroke by stroke (笔画: some strokes asked, the others drawn beforehand; 整字:
/// every stroke in order) or component by component (部件). Answers come as clicked palette
/// pictures, typed keypad codes or drawn strokes; a right one draws the stroke in the movie,
/// a wrong one is counted, and a character answered wrongly three times goes into the
/// unknown-word book when it is finished.
///
/// The window's timers carry its dialog's number (364) in front of their own.
///
///   CHanZiExerciseDlg& dlg = …;                  // made by RegisterExerciseModule
///   dlg.StartExercise(ExerciseModes::WholeCharacter);
///   dlg.OnKey(ExerciseKey::Digit(8));            // 点 typed
///   dlg.OnPaletteLink("clickbihua:2");           // 横 clicked
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ExerciseViews.h"
#include "platform/StrokeMovie.h"
#include "shell/PageHost.h"
#include "study/StrokeAnimation.h"
#include "study/StrokeMovieControl.h"
#include "study/exercise/StrokeRecognizer.h"

namespace szt {

class CMainFrame;
struct StudyContext;

namespace ExerciseModes {
inline constexpr int Component = 31;       // 部件
inline constexpr int Stroke = 32;          // 笔画
inline constexpr int WholeCharacter = 33;  // 整字
inline constexpr int Sentence = 34;        // 句子
}  // namespace ExerciseModes

namespace ExerciseTimers {
inline constexpr int StrokeStep = 364210;   // 210: one step of a drawn stroke
inline constexpr int HintClear = 364250;    // 250: the shown expected stroke fades
inline constexpr int FinishQuestion = 364310;  // 310: the next question after a finished one
inline constexpr int TypedReset = 364330;   // 330: digits typed after a wrong code are dropped
inline constexpr int SpokenAnswer = 364610;  // 610: what the recogniser heard is taken as an answer
}  // namespace ExerciseTimers

/// Where a stroke answer came from: the messages and what is ignored differ.
enum class AnswerSource { Clicked, Typed, Drawn, Spoken };

/// The first number (0–32767) of the generator seeded with `seed`.
int SeededRandomNumber(int64_t seed);

class CHanZiExerciseDlg {
public:
    static constexpr int kDialogId = 364;
    static constexpr int kQuestionBrowserId = 1040;
    static constexpr int kPaletteBrowserId = 1008;
    static constexpr int kMovieControlId = 1041;
    static constexpr int kMaxComponents = 8;
    static constexpr int kReviewCount = 20;

    CHanZiExerciseDlg(CMainFrame& frame, StudyContext& study, const ExerciseViews& views);
    CHanZiExerciseDlg(const CHanZiExerciseDlg&) = delete;
    CHanZiExerciseDlg& operator=(const CHanZiExerciseDlg&) = delete;

    // ---- commands -------------------------------------------------------------------
    /// 部件, 笔画 or 整字: the mode set, the exercise pane shown, the score reset, the first
    /// question asked.
    void StartExercise(int studyMode);
    /// 下一个, the Down arrow, and what follows a finished question.
    void NextQuestion();
    /// 复习: up to 20 studied characters become the list, from a random place on.
    void Review();

    // ---- answers --------------------------------------------------------------------
    /// A private link of the palette page ("clickbihua:N", "clickcommonpart:N").
    void OnPaletteLink(const std::string& address);
    void OnKey(ExerciseKey key);
    /// A stroke drawn on the window or on the stroke pad, as sampled.
    void OnDrawnStroke(const std::vector<StrokeSample>& samples);
    /// A stroke answer by name (GBK), as the three kinds of answer end up.
    void AnswerStroke(const std::string& name, AnswerSource source, const std::vector<StrokeSample>* drawn = nullptr);

    /// 语音答题 (a trial): stroke names said aloud count as answers while it is on. Off again
    /// when there is no recogniser or microphone (with a notice).
    void ToggleSpokenAnswers();
    bool SpokenAnswersOn() const { return spokenAnswers_; }

    // ---- timers ---------------------------------------------------------------------
    void OnStepTimer() { steps_.OnStepTimer(); }
    /// Timer 610: the recogniser's result, polled.
    void OnSpokenAnswerTimer();
    void OnHintClearTimer();
    void OnFinishTimer();
    void OnTypedResetTimer();

    // ---- settings and what the sentence exercise hands in --------------------------------
    /// 1 基本: the basic word first; 2 随机 (the default): a random dictionary word first.
    int ContextWordMode = 2;
    /// 点击: clicked stroke pictures count as answers.
    bool ClickAnswers = true;
    /// 手写: strokes drawn on the window or the pad count as answers.
    bool HandwritingMode = false;
    /// A drawn stroke whose shape follows the expected stroke counts even when its
    /// direction code names another stroke. Off unless the user turns it on.
    bool ShapeSecondOpinion = false;
    /// The sentence being exercised: used for the next question instead of a context word,
    /// and then cleared.
    std::string SentenceContext;
    /// Runs instead of the next question while JobKind is the sentence exercise's.
    std::function<void()> OnSentenceQuestionDone;
    /// Seconds of the clock that seeds the random choices, and the first number the
    /// generator gives for a seed (0–32767); tests set both.
    std::function<int64_t()> ClockSeconds = [] { return static_cast<int64_t>(std::time(nullptr)); };
    std::function<int(int64_t seed)> RandomNumber = SeededRandomNumber;

    // ---- state, for the views and tests --------------------------------------------------
    int QuestionIndex() const { return questionIndex_; }
    void SetQuestionIndex(int index) { questionIndex_ = index; }
    int CorrectTotal() const { return correct_; }
    int WrongTotal() const { return wrong_; }
    const std::string& Character() const { return character_; }
    int StrokeCount() const { return strokeCount_; }
    int AnswerPosition() const { return answerPosition_; }
    const std::vector<std::string>& AskedStrokes() const { return askedStrokes_; }
    const std::vector<int>& AskedPictures() const { return askedPictures_; }
    const std::vector<int>& PalettePictures() const { return palettePictures_; }
    int CharacterWrongCount() const { return characterWrong_; }
    const std::string& TypedCode() const { return typed_; }
    bool Drawing() const { return drawing_; }
    bool QuestionActive() const { return questionActive_; }
    /// PartNameLines: the palette's picture numbers and the names they stand for.
    const std::vector<std::string>& PartNameLines() const { return partNames_; }
    /// The score line posted after an answer.
    static std::string ScoreLine(int correct, int wrong);
    /// The picture of a palette number below the page's folder ("png/temp/1001.png").
    std::string PicturePath(int number) const;

private:
    bool AskQuestion();
    bool spokenAnswers_ = false;
    void ChooseContextWord(std::string& word);
    void WriteQuestionPage(const std::string& word);
    void LoadMovie();
    void SetUpAskedStrokes();
    void SetUpComponents();
    int TemporaryPicture(const std::string& key, int secondKind, const std::string& secondKey);
    void ShowStrokePalette();
    /// Draws the palette's stroke pictures the program folder lacks, once a run.
    void EnsureStrokePictures();
    void AnswerComponent(int picture);
    void StrokeRight(int strokeIndex);
    void Wrong(AnswerSource source, const std::string& name, bool component);
    void ShowHint(int strokeIndex);
    void QuestionFinished();
    void PostScore();
    std::string ExpectedStroke() const;
    int Random(int64_t seed) const;
    void FocusWindow();

    CMainFrame& frame_;
    StudyContext& study_;
    ExerciseViews views_;
    StrokeMovieControl movie_;
    StrokeAnimation steps_;
    PageHost question_;
    PageHost palette_;
    std::vector<std::string> partNames_;
    std::vector<std::string> similarLines_;
    bool similarLoaded_ = false;
    bool picturesChecked_ = false;

    int questionIndex_ = -1;
    int correct_ = 0, wrong_ = 0;
    bool questionActive_ = false;
    std::string character_;
    int strokeCount_ = 0;
    int answerPosition_ = 1;
    std::vector<std::string> askedStrokes_;
    std::vector<int> askedPictures_;
    std::vector<std::string> askedGroups_;
    std::vector<int> palettePictures_;
    int nextTemporary_ = 1000;
    int characterWrong_ = 0, consecutiveWrong_ = 0;
    bool noMistake_ = true;
    std::string typed_;
    bool drawing_ = false;
    int hintStroke_ = -1;
    int hintQuestion_ = -1;
    int questionSerial_ = 0;
    std::optional<StrokeMovie> shownMovie_;
};

}  // namespace szt
