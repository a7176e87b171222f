/*
 * Runs three spoken drills in the reading view, one at a time: an addition sum, repeating a line
 * of the text, and continuing a dialogue. Toggle stops whatever runs and calls the drill's start
 * step, which writes the question and asks SpokenAnswers to listen. Only when that succeeds does
 * Toggle record the drill, check its ribbon button and arm its one-second timer. Each timer
 * handler polls the RecognizedText and NotUnderstood fields that SpeechRecognition fills, and
 * clears them once it has acted on them. Stop kills every drill timer, stops listening, puts the
 * saved view text back and resets that shared recognition state.
 */
#include "media/ReadingDrills.h"

#include <algorithm>
#include <ctime>

#include "media/DictationText.h"
#include "media/SpeechOutput.h"
#include "media/SpeechRecognition.h"
#include "platform/NoticeViews.h"
#include "platform/TextBox.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/NoticeColors.h"
#include "shell/SpokenAnswers.h"
#include "text/Encoding.h"

namespace szt {
namespace {

// Polling period handed to SetTimer for every drill timer; the tests advance their fake clock by
// 1000 per tick.
constexpr int kTick = 1000;
// Colour of the repeat drill's prompt on the subtitle window.
constexpr Rgb kHighlight{255, 153, 18};

// Notices, spoken phrases and recognised text are all handled as GBK here, so every UTF-8 literal
// goes through this first.
std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

// Ribbon command of each drill's button; None maps to 0 and is never passed by SetChecked.
int CommandOf(ReadingDrills::Drill drill) {
    switch (drill) {
        case ReadingDrills::Drill::Arithmetic: return CommandIds::ID_ARITHMETIC_DRILL;
        case ReadingDrills::Drill::Repeat: return CommandIds::ID_REPEAT_DRILL;
        case ReadingDrills::Drill::DialogueLine: return CommandIds::ID_DIALOGUE_LINE_DRILL;
        case ReadingDrills::Drill::None: break;
    }
    return 0;
}

// Timer id of each drill; Toggle passes only a drill whose start has succeeded, so None's 0 is not
// armed there.
int TimerOf(ReadingDrills::Drill drill) {
    switch (drill) {
        case ReadingDrills::Drill::Arithmetic: return ReadingDrills::kArithmeticTimer;
        case ReadingDrills::Drill::Repeat: return ReadingDrills::kRepeatTimer;
        case ReadingDrills::Drill::DialogueLine: return ReadingDrills::kDialogueLineTimer;
        case ReadingDrills::Drill::None: break;
    }
    return 0;
}

}  // namespace

ReadingDrills::ReadingDrills(CMainFrame& frame, SpeechOutput& speech, SpeechRecognition& recognition,
                             SpokenAnswers& listener, std::vector<std::string>& dialogueCandidates)
    : frame_(frame),
      speech_(speech),
      recognition_(recognition),
      listener_(listener),
      dialogueCandidates_(dialogueCandidates),
      view_(frame.Services().readingTextBox) {}

ReadingDrills::~ReadingDrills() = default;

void ReadingDrills::Toggle(Drill drill) {
    // This is read before Stop, because Stop resets running_ to None. Pressing a running drill's
    // button therefore only stops it. Toggle(None) while nothing runs also just returns here.
    const bool wasRunning = running_ == drill;
    Stop();
    if (wasRunning) return;
    bool started = false;
    if (drill == Drill::Arithmetic) started = StartArithmetic();
    if (drill == Drill::Repeat) started = StartRepeat();
    if (drill == Drill::DialogueLine) started = StartDialogueLine();
    // A failed start may already have saved and overwritten the view's text, as the arithmetic
    // drill does before Listen. This second Stop puts that text back. running_ is still None at
    // this point, so StopListening is not called.
    if (!started) {
        Stop();
        return;
    }
    running_ = drill;
    SetChecked();
    frame_.SetTimer(TimerOf(drill), kTick);
}

void ReadingDrills::Stop() {
    // All three timers are killed, not only the running drill's, because each ask step re-arms its
    // own timer.
    for (Drill d : {Drill::Arithmetic, Drill::Repeat, Drill::DialogueLine}) frame_.KillTimer(TimerOf(d));
    if (running_ != Drill::None) listener_.StopListening();
    // Only the repeat drill shows a prompt on the subtitle window, so only it blanks the window
    // when it ends.
    if (running_ == Drill::Repeat) frame_.Services().subtitle->ShowText("", kNoticeTextSize);
    // The drill wrote its questions into the view: the learner's own text comes back.
    if (savedText_ && view_) view_->SetText(*savedText_);
    savedText_.reset();
    running_ = Drill::None;
    // Clearing these keeps an utterance or rejection left over from this drill from being judged
    // by the next one.
    expected_.clear();
    recognition_.RecognizedText.clear();
    recognition_.NotUnderstood = 0;
    SetChecked();
}

void ReadingDrills::SetChecked() {
    RibbonModel& ribbon = frame_.Ribbon();
    // Exactly one button is checked, the running drill's, or none when running_ is None.
    for (Drill d : {Drill::Arithmetic, Drill::Repeat, Drill::DialogueLine}) ribbon.SetChecked(CommandOf(d), running_ == d);
}

void ReadingDrills::Seed() { engine_.seed(static_cast<unsigned>(std::time(nullptr))); }

// An injected Random, set by the tests, takes precedence over the clock-seeded engine.
unsigned ReadingDrills::NextRandom() {
    // Non-negative like the C library's rand(), so the remainders below stay in range.
    return (random_ ? random_() : static_cast<unsigned>(engine_())) & 0x7FFFFFFF;
}

void ReadingDrills::OnMaximumCombo() {
    const std::string text = frame_.Ribbon().ComboText(CommandIds::ID_ARITHMETIC_MAXIMUM);
    // Only one to three decimal digits pass. "-1" fails on its '-' and "" fails as empty. "101"
    // passes this check but fails the range test below. Because stoi only ever sees digits, it
    // cannot throw.
    bool digits = !text.empty() && text.size() <= 3;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    const int value = digits ? std::stoi(text) : -1;
    // On refusal the combo is set back to the maximum still in force, and maximum_ keeps its
    // value.
    if (value < 0 || value > kLargestMaximum) {
        frame_.Ribbon().SetComboText(CommandIds::ID_ARITHMETIC_MAXIMUM, std::to_string(maximum_));
        frame_.App().PostNotice(1, G("口算的最大和须是0到100之间的整数。"), 5);
        return;
    }
    maximum_ = value;
}

// --- 口算 -------------------------------------------------------------------------------

bool ReadingDrills::StartArithmetic() {
    // The learner's text is saved before the question replaces it; Stop puts it back.
    if (!view_) return false;
    savedText_ = view_->GetText();
    return AskArithmetic();
}

bool ReadingDrills::AskArithmetic() {
    // For n > 0, a lies in [0, n-1] and b in [0, n-a-1], so a + b < n. With n = 10 and draws 3 and
    // 4: a = 3, r = 7, b = 4 % 7 = 4, expecting "7". With n = 0, a is 1 without a draw and r = -1.
    // Any non-negative draw % -1 is 0, so the question is 1 + 0.
    const int n = maximum_;
    Seed();
    const int a = n > 0 ? static_cast<int>(NextRandom() % static_cast<unsigned>(n)) : 1;
    const int r = n - a;
    const int b = r == 0 ? 1 : static_cast<int>(NextRandom()) % r;
    const std::string question =
        std::to_string(a) + " + " + std::to_string(b) + " = (    )\n";
    // The view ends up holding the question, a blank line, then the question again ("Q\n\nQ\n").
    // SelectLastFullLine then selects the second copy.
    view_->SetText(question);
    view_->SetCaret(0);
    view_->InsertAtCaret(question + "\n");
    SelectLastFullLine();
    // The expected sum is fixed before listening starts, so the timer handler always compares
    // against the question on screen.
    expected_ = std::to_string(a + b);
    // Every sum the drill can ask is an answer, so a wrong sum is heard as itself.
    std::vector<std::string> answers;
    // The listened-for words run from 0 to the largest of n, a+b and 1: eleven words (0–10) for n
    // = 10, and "0" and "1" for n = 0.
    for (int sum = 0; sum <= std::max({n, a + b, 1}); ++sum) answers.push_back(std::to_string(sum));
    // When Listen fails it has already posted its own notice, such as the missing-microphone one
    // the tests check. The caller then stops the drill.
    if (!listener_.Listen(answers)) return false;  // told
    // Re-arming gives the learner a full tick after each new question before the first poll.
    frame_.KillTimer(kArithmeticTimer);
    frame_.SetTimer(kArithmeticTimer, kTick);
    return true;
}

void ReadingDrills::OnArithmeticTimer() {
    // The running_ check ignores a tick that arrives after the drill was stopped. A rejected
    // utterance is reported and consumes this tick.
    if (running_ != Drill::Arithmetic || TellNotUnderstood(false)) return;
    if (recognition_.RecognizedText.empty()) return;
    // The result is taken before CheckAnswer, because CheckAnswer clears RecognizedText.
    const bool right = recognition_.RecognizedText == expected_;
    CheckAnswer(30);
    // A wrong answer keeps the question. A right one asks a new sum, and the drill stops if
    // listening for it fails.
    if (right && !AskArithmetic()) Stop();
}

// --- 跟读 -------------------------------------------------------------------------------

bool ReadingDrills::StartRepeat() {
    // Unlike arithmetic, this drill saves the text only after it has lines to practise, so an
    // empty view is left as it was.
    if (!view_) return false;
    std::string text = view_->GetText();
    // DrillLines decides which lines count; the tests show it drops pinyin lines and blank lines.
    PracticeList = DrillLines(text);
    if (PracticeList.empty()) {
        frame_.App().PostNotice(1, G("请先在阅读视图里输入或粘贴要跟读的句子，每行一句。"), 5);
        return false;
    }
    savedText_ = text;
    // The asked lines go below the text, each on a line of its own.
    if (!text.empty() && text.back() != '\n') view_->SetText(text + "\n");
    // The grammar is the practice lines themselves, so only one of them can be recognised.
    if (!listener_.Listen(PracticeList)) return false;  // told
    // Seeded once per drill, not once per question as the arithmetic drill does.
    Seed();
    AskRepeat();
    return true;
}

void ReadingDrills::AskRepeat() {
    // Picks a random practice line, possibly the one just asked, and appends it to the view. For
    // example, two lines and a draw of 1 give the second line.
    if (PracticeList.empty()) return;
    expected_ = PracticeList[NextRandom() % PracticeList.size()];
    // The caret goes to the very end so the line is appended after the text and any earlier
    // questions.
    view_->SetCaret(view_->GetText().size());
    view_->InsertAtCaret(expected_ + "\n");
    SelectLastFullLine();
    SubtitlePrompt prompt;
    prompt.gbk = expected_;
    prompt.color = kHighlight;
    frame_.Services().subtitle->ShowPrompt(prompt);
    frame_.KillTimer(kRepeatTimer);
    frame_.SetTimer(kRepeatTimer, kTick);
}

void ReadingDrills::OnRepeatTimer() {
    // Passes true so the voice also asks the learner to say it again.
    if (running_ != Drill::Repeat || TellNotUnderstood(true)) return;
    if (recognition_.RecognizedText.empty()) return;
    const bool right = recognition_.RecognizedText == expected_;
    CheckAnswer(5);
    // A wrong line keeps expected_; a right one appends a newly drawn line.
    if (right) AskRepeat();
}

// --- 接句 -------------------------------------------------------------------------------

bool ReadingDrills::StartDialogueLine() {
    // Lines from the view replace the shared candidate list. An empty view keeps whatever the list
    // already holds. The view's text is not saved or changed by this drill.
    if (view_) {
        std::vector<std::string> lines = DrillLines(view_->GetText());
        if (!lines.empty()) dialogueCandidates_ = std::move(lines);
    }
    if (dialogueCandidates_.empty()) {
        frame_.App().PostNotice(1, G("请先在阅读视图里粘贴一段对话（每行一句），或先开始英语对话。"), 5);
        return false;
    }
    return listener_.Listen(dialogueCandidates_);  // told when it cannot
}

void ReadingDrills::OnDialogueLineTimer() {
    if (running_ != Drill::DialogueLine || TellNotUnderstood(false)) return;
    if (recognition_.RecognizedText.empty()) return;
    const std::string heard = recognition_.RecognizedText;
    // Each tick with something heard posts it for 30 seconds, including ticks where the voice is
    // still busy.
    frame_.App().PostNotice(3, heard, 30);
    // RecognizedText is left as it is, so the same utterance is handled once the voice has
    // finished.
    if (!speech_.Done()) return;  // heard again on a later tick
    if (!dialogueCandidates_.empty()) {
        const auto it = std::find(dialogueCandidates_.begin(), dialogueCandidates_.end(), heard);
        // Speaks the line after the one heard. After the last line, or for a line not in the list,
        // it speaks the first: "Nice to meet you." and "Goodbye." both get "Hello!".
        const bool hasNext = it != dialogueCandidates_.end() && it + 1 != dialogueCandidates_.end();
        speech_.Speak(hasNext ? *(it + 1) : dialogueCandidates_.front());
    }
    recognition_.RecognizedText.clear();
    // Re-armed so the next poll comes a full tick after the reply starts.
    frame_.KillTimer(kDialogueLineTimer);
    frame_.SetTimer(kDialogueLineTimer, kTick);
}

// --- shared steps ----------------------------------------------------------------------

bool ReadingDrills::TellNotUnderstood(bool sayAgain) {
    // Consumes the rejection flag, so each rejection is reported only once.
    if (!recognition_.NotUnderstood) return false;
    recognition_.NotUnderstood = 0;
    frame_.App().PostNotice(3, G("我没听清楚，请再说一遍。"), 5);
    if (sayAgain) speech_.Speak(G("请再说一遍。"));
    return true;
}

void ReadingDrills::CheckAnswer(int wrongSeconds) {
    // RecognizedText is copied and cleared first, so one utterance is judged once even if the
    // timer fires again.
    const std::string heard = recognition_.RecognizedText;
    recognition_.RecognizedText.clear();
    const std::string prefix = G("我听到您说的是：") + heard;
    if (heard == expected_) {
        speech_.Speak(G("答对了！"));
        frame_.App().PostNotice(3, prefix + G("  。答对了！请做下题。"), 5);
        return;
    }
    // A wrong answer's notice stays for wrongSeconds: 30 in the arithmetic drill and 5 in the
    // repeat drill. A right answer's notice always stays for 5 seconds.
    frame_.App().PostNotice(3, prefix + G("  。答错了！请再做一次。"), wrongSeconds);
    speech_.Speak(G("答错了！"));
}

void ReadingDrills::SelectLastFullLine() {
    const std::string text = view_->GetText();
    // Selects the line that ends at the last newline. In "A\nB\n", end = 3 and the previous
    // newline is at 1, so start = 2 and the length is 1, selecting "B". A text with no newline
    // leaves the selection alone.
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return;
    const size_t before = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    const size_t start = before == std::string::npos ? 0 : before + 1;
    view_->Select(start, end - start);
}

}  // namespace szt
