#pragma once
/// The spoken drills of the reading view (阅读 › 口语练习). Each asks, listens through the
/// spoken-answer recogniser and checks what was heard once a second on a timer of its own:
///
/// - 口算 (timer 1200): an addition whose sum stays below the maximum of the 最大和 combo;
///   the learner says the sum in Chinese.
/// - 跟读 (timer 2100): a random line of the reading view's text, shown large on the desktop
///   subtitle window; the learner says it after.
/// - 接句 (timer 1300): the learner says one line of a dialogue, the program says the next
///   (after the last, the first). The lines are the reading view's, or, with an empty view,
///   the choices of the English dialogue's current turn.
///
/// One drill runs at a time; its button is checked while it runs, and pressing it again ends
/// it. The reading view gets back the text it had before the drill.
///
///   ReadingDrills drills(frame, speech, recognition, listener, dialogue.DialogueCandidates);
///   drills.Toggle(ReadingDrills::Drill::Arithmetic);   // "3 + 4 = (    )", listening
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace szt {

class CMainFrame;
class SpeechOutput;
class SpeechRecognition;
class SpokenAnswers;
class TextBox;

class ReadingDrills {
public:
    static constexpr int kArithmeticTimer = 1200;
    static constexpr int kRepeatTimer = 2100;
    static constexpr int kDialogueLineTimer = 1300;
    static constexpr int kDefaultMaximum = 10;
    /// Every sum up to the maximum is an answer the recogniser listens for.
    static constexpr int kLargestMaximum = 100;

    enum class Drill { None, Arithmetic, Repeat, DialogueLine };
    /// The generator of a question, seeded from the clock (tests give their own numbers).
    using Random = std::function<unsigned()>;

    ReadingDrills(CMainFrame& frame, SpeechOutput& speech, SpeechRecognition& recognition, SpokenAnswers& listener,
                  std::vector<std::string>& dialogueCandidates);
    ~ReadingDrills();
    ReadingDrills(const ReadingDrills&) = delete;
    ReadingDrills& operator=(const ReadingDrills&) = delete;

    /// Starts the drill (ending another that runs), or ends it when it runs.
    void Toggle(Drill drill);
    void Stop();
    Drill Running() const { return running_; }

    void OnArithmeticTimer();
    void OnRepeatTimer();
    void OnDialogueLineTimer();
    /// 最大和: the arithmetic maximum from the combo's text (0–100); other text is refused
    /// with a notice and the combo shows the maximum again.
    void OnMaximumCombo();
    int Maximum() const { return maximum_; }

    /// The answer the current question expects (GBK).
    const std::string& Expected() const { return expected_; }
    /// The lines the repeat drill asks from.
    std::vector<std::string> PracticeList;

    void SetRandom(Random random) { random_ = std::move(random); }

private:
    bool StartArithmetic();
    bool StartRepeat();
    bool StartDialogueLine();
    bool AskArithmetic();
    void AskRepeat();
    /// The polling step shared by the drills: true when a rejected utterance was told.
    bool TellNotUnderstood(bool sayAgain);
    void CheckAnswer(int wrongSeconds);
    void SelectLastFullLine();
    void SetChecked();
    /// Before each question, as the drills always did: the generator starts again from the
    /// clock's seconds.
    void Seed();
    unsigned NextRandom();

    CMainFrame& frame_;
    SpeechOutput& speech_;
    SpeechRecognition& recognition_;
    SpokenAnswers& listener_;
    std::vector<std::string>& dialogueCandidates_;
    TextBox* view_;
    Random random_;
    std::minstd_rand engine_;
    Drill running_ = Drill::None;
    int maximum_ = kDefaultMaximum;
    std::string expected_;
    std::optional<std::string> savedText_;
};

}  // namespace szt
