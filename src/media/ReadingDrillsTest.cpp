/*
 * Tests ReadingDrills against a headless platform with a fake clock, fake voice, fake microphone
 * and a scripted recogniser. The fixture routes each drill timer and the recognition result timer
 * to its handler, so advancing the clock drives the polling. Random numbers come from a deque the
 * test fills, and an empty deque yields 0. Most answers are written straight into RecognizedText;
 * one goes through OnUtterance and the result tick. DrillLines and NumberPinyin are tested on
 * their own at the end.
 */
#include "media/ReadingDrills.h"
#include "media/DictationText.h"

#include <gtest/gtest.h>

#include <deque>

#include "media/SpeechOutput.h"
#include "media/SpeechRecognition.h"
#include "media/SpokenAnswerListener.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

/// Hears whatever the test says it hears.
class ScriptedRecognizer : public GrammarRecognizer {
public:
    // Every grammar loads, and every decode returns whatever outcome the test put into next.
    bool LoadGrammar(const std::string&, const std::string&) override { return true; }
    Outcome Decode(const int16_t*, size_t) override { return next; }
    std::string Error() const override { return {}; }
    Outcome next;
};

/// The drills on the fake clock, the fake voice, a scripted recogniser and a fake microphone.
class ReadingDrillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Writes the pronunciation dictionary file that the SpeechRecognition member is built
        // with.
        f.WriteBytes("english.dict", "hello HH AH L OW\nhi HH AY\ni AY\nam AE M\ntom T AA M\nnice N AY S\n"
                                     "to T UW\nmeet M IY T\nyou Y UW\n");
        app.LoadReferenceLists();
        // These stages connect the fake timers to the handlers, so timers.Advance fires
        // OnArithmeticTimer and the other handlers.
        frame.SetTimerStage(ReadingDrills::kArithmeticTimer, [this] { drills.OnArithmeticTimer(); });
        frame.SetTimerStage(ReadingDrills::kRepeatTimer, [this] { drills.OnRepeatTimer(); });
        frame.SetTimerStage(ReadingDrills::kDialogueLineTimer, [this] { drills.OnDialogueLineTimer(); });
        frame.SetTimerStage(SpeechRecognition::kResultTimer, [this] { recognition.OnResultTimer(); });
        frame.Ribbon().SetComboText(CommandIds::ID_ARITHMETIC_MAXIMUM, "10");
        // Each draw pops the next scripted number; draws beyond the script are 0.
        drills.SetRandom([this] {
            const unsigned n = numbers.empty() ? 0 : numbers.front();
            if (!numbers.empty()) numbers.pop_front();
            return n;
        });
    }
    /// What the recogniser puts into RecognizedText (UTF-8 in, GBK there).
    void Hear(const char* utf8) { recognition.RecognizedText = gbk(utf8); }
    // Drains every pending notice and converts each one to UTF-8 for comparison.
    std::vector<Notice> TakeNotices() {
        std::vector<Notice> all;
        while (auto n = app.Notices().TakeNotice()) {
            n->text = GbkToUtf8(n->text);
            all.push_back(*n);
        }
        return all;
    }
    // Takes only the first pending notice, or an empty text when there is none.
    std::string TakeNoticesText() { return GbkToUtf8(app.Notices().TakeNotice().value_or(Notice{}).text); }
    std::vector<std::string> Said() {
        std::vector<std::string> texts;
        for (const auto& u : platform.voice.Utterances()) texts.push_back(GbkToUtf8(u.text));
        return texts;
    }
    std::string ViewText() { return GbkToUtf8(platform.readingTextBox.GetText()); }
    // The view's current selection, converted to UTF-8.
    std::string Selected() {
        const auto [start, length] = platform.readingTextBox.Selection();
        return GbkToUtf8(platform.readingTextBox.GetText().substr(start, length));
    }

    FixtureFolder f = FixtureFolder::Standard();
    // Members are constructed in declaration order. The frame needs app and platform, recognition
    // needs the frame and recogniser, and the drills come last because they take references to all
    // of them.
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    ScriptedRecognizer recognizer;
    SpeechRecognition recognition{frame, &recognizer, f.Path(), f.Abs("english.dict")};
    SpokenAnswerListener listener{frame, recognition, &platform.waveInput};
    SpeechOutput speech{&platform.voice, false};
    std::vector<std::string> candidates;
    ReadingDrills drills{frame, speech, recognition, listener, candidates};
    std::deque<unsigned> numbers;
};

TEST_F(ReadingDrillsTest, ArithmeticRightAnswerMovesOnAndAWrongOneKeepsTheQuestion) {
    platform.readingTextBox.SetText(gbk("我的课文\n"));
    // The first question draws 3 % 10 = 3 and 4 % 7 = 4. The second draws 6 and 1 % 4 = 1. Both
    // sums are 7, so Expected stays "7" while the view changes.
    numbers = {3, 4, 6, 1};  // 3 + 4, then 6 + 1 % (10 - 6)
    drills.Toggle(ReadingDrills::Drill::Arithmetic);
    ASSERT_EQ(drills.Running(), ReadingDrills::Drill::Arithmetic);
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_ARITHMETIC_DRILL));
    EXPECT_TRUE(platform.timers.IsArmed(ReadingDrills::kArithmeticTimer));
    EXPECT_EQ(ViewText(), "3 + 4 = (    )\n\n3 + 4 = (    )\n");
    EXPECT_EQ(Selected(), "3 + 4 = (    )");
    EXPECT_EQ(drills.Expected(), "7");
    EXPECT_TRUE(listener.Listening());
    // Every sum can be heard, so a wrong one is heard as itself; numbers are said in Chinese.
    EXPECT_EQ(recognition.Words().size(), 11u);
    EXPECT_EQ(NumberPinyin("7"), "qi");

    Hear("8");
    platform.timers.Advance(1000);
    auto notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "我听到您说的是：8  。答错了！请再做一次。");
    EXPECT_EQ(notices[0].seconds, 30);
    EXPECT_EQ(Said(), std::vector<std::string>{"答错了！"});
    EXPECT_EQ(drills.Expected(), "7") << "the question stays";
    EXPECT_TRUE(recognition.RecognizedText.empty());

    // A rejection consumes the tick before any answer is checked.
    recognition.NotUnderstood = 1;
    platform.timers.Advance(1000);
    notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "我没听清楚，请再说一遍。");
    EXPECT_EQ(notices[0].seconds, 5);
    EXPECT_EQ(Said().size(), 1u) << "the arithmetic drill does not ask aloud";

    // The right sum through the recogniser: the utterance comes in on the result tick.
    recognizer.next = {true, "answer7"};
    recognition.OnUtterance(std::vector<int16_t>(160, 0));
    platform.timers.Advance(1000);
    notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "我听到您说的是：7  。答对了！请做下题。");
    EXPECT_EQ(notices[0].seconds, 5);
    EXPECT_EQ(Said().back(), "答对了！");
    EXPECT_EQ(ViewText(), "6 + 1 = (    )\n\n6 + 1 = (    )\n");
    EXPECT_EQ(drills.Expected(), "7");

    // Pressing the running drill's button again stops it.
    drills.Toggle(ReadingDrills::Drill::Arithmetic);
    EXPECT_EQ(drills.Running(), ReadingDrills::Drill::None);
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_ARITHMETIC_DRILL));
    EXPECT_FALSE(platform.timers.IsArmed(ReadingDrills::kArithmeticTimer));
    EXPECT_FALSE(listener.Listening());
    EXPECT_EQ(ViewText(), "我的课文\n") << "the learner's text comes back";
}

TEST_F(ReadingDrillsTest, TheMaximumComesFromItsComboAndZeroAsksOnePlusZero) {
    // Each is refused for a different reason: not digits, over 100, a '-' sign, and empty.
    for (const char* refused : {"abc", "101", "-1", ""}) {
        frame.Ribbon().SetComboText(CommandIds::ID_ARITHMETIC_MAXIMUM, refused);
        drills.OnMaximumCombo();
        EXPECT_EQ(drills.Maximum(), 10) << refused;
        EXPECT_EQ(frame.Ribbon().ComboText(CommandIds::ID_ARITHMETIC_MAXIMUM), "10") << refused;
        auto notices = TakeNotices();
        ASSERT_EQ(notices.size(), 1u) << refused;
        EXPECT_EQ(notices[0].text, "口算的最大和须是0到100之间的整数。");
    }
    frame.Ribbon().SetComboText(CommandIds::ID_ARITHMETIC_MAXIMUM, "0");
    drills.OnMaximumCombo();
    // With maximum 0 no draw is used for a. The 12345 becomes b = 12345 % -1 = 0, so the question
    // is 1 + 0.
    numbers = {12345, 678};
    drills.Toggle(ReadingDrills::Drill::Arithmetic);
    EXPECT_EQ(ViewText(), "1 + 0 = (    )\n\n1 + 0 = (    )\n");
    EXPECT_EQ(drills.Expected(), "1");
    drills.Toggle(ReadingDrills::Drill::Arithmetic);
    // A sum never reaches the maximum: a + b < N.
    frame.Ribbon().SetComboText(CommandIds::ID_ARITHMETIC_MAXIMUM, "20");
    drills.OnMaximumCombo();
    // a = 19 % 20 = 19 and r = 1, so b = 999 % 1 = 0. The sum 19 shows a + b stays below 20, and
    // the grammar holds 0–20, which is 21 words.
    numbers = {19, 999};
    drills.Toggle(ReadingDrills::Drill::Arithmetic);
    EXPECT_EQ(drills.Expected(), "19");
    EXPECT_EQ(recognition.Words().size(), 21u);
}

TEST_F(ReadingDrillsTest, RepeatDrillAsksALineOfTheViewAndSaysAgainWhenNotUnderstood) {
    platform.readingTextBox.SetText(gbk("春天来了\nchūn tiān lái le\n我们去公园"));
    // Draw 1 of two lines picks the second; after the right answer, draw 0 picks the first.
    numbers = {1, 0};
    drills.Toggle(ReadingDrills::Drill::Repeat);
    ASSERT_EQ(drills.Running(), ReadingDrills::Drill::Repeat) << TakeNoticesText();
    EXPECT_EQ(drills.PracticeList, (std::vector<std::string>{gbk("春天来了"), gbk("我们去公园")}))
        << "pinyin lines are no practice";
    // The view had no final newline, so one is added before the asked line is appended.
    EXPECT_EQ(ViewText(), "春天来了\nchūn tiān lái le\n我们去公园\n我们去公园\n");
    EXPECT_EQ(Selected(), "我们去公园");
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Prompt().gbk), "我们去公园");
    EXPECT_EQ(platform.subtitle.Prompt().color, (Rgb{255, 153, 18}));
    EXPECT_EQ(platform.subtitle.Prompt().pixelSize, 200);
    EXPECT_TRUE(platform.subtitle.Visible());

    recognition.NotUnderstood = 1;
    platform.timers.Advance(1000);
    EXPECT_EQ(TakeNotices()[0].text, "我没听清楚，请再说一遍。");
    EXPECT_EQ(Said(), std::vector<std::string>{"请再说一遍。"});

    // A wrong line keeps its question, and its notice lasts the repeat drill's 5 seconds.
    Hear("春天来了");
    platform.timers.Advance(1000);
    auto notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "我听到您说的是：春天来了  。答错了！请再做一次。");
    EXPECT_EQ(notices[0].seconds, 5);
    EXPECT_EQ(drills.Expected(), gbk("我们去公园"));

    Hear("我们去公园");
    platform.timers.Advance(1000);
    EXPECT_EQ(TakeNotices()[0].text, "我听到您说的是：我们去公园  。答对了！请做下题。");
    EXPECT_EQ(drills.Expected(), gbk("春天来了"));
    EXPECT_EQ(Selected(), "春天来了");

    drills.Toggle(ReadingDrills::Drill::Repeat);
    // Stop restores the original text exactly, still without a final newline.
    EXPECT_EQ(ViewText(), "春天来了\nchūn tiān lái le\n我们去公园");
    EXPECT_EQ(platform.subtitle.Text(), "") << "the prompt goes with the drill";
}

TEST_F(ReadingDrillsTest, DialogueLineDrillSaysTheNextLineAndAfterTheLastTheFirst) {
    platform.readingTextBox.SetText("Hello!\nHi, I am Tom.\nNice to meet you.\n");
    drills.Toggle(ReadingDrills::Drill::DialogueLine);
    ASSERT_EQ(drills.Running(), ReadingDrills::Drill::DialogueLine);
    EXPECT_EQ(candidates, (std::vector<std::string>{"Hello!", "Hi, I am Tom.", "Nice to meet you."}));
    EXPECT_EQ(ViewText(), "Hello!\nHi, I am Tom.\nNice to meet you.\n") << "this drill leaves the view alone";
    const struct {
        const char* heard;
        const char* said;
    } turns[] = {{"Hello!", "Hi, I am Tom."}, {"Nice to meet you.", "Hello!"}, {"Goodbye.", "Hello!"}};
    for (const auto& t : turns) {
        const size_t before = Said().size();
        Hear(t.heard);
        platform.timers.Advance(1000);
        auto notices = TakeNotices();
        ASSERT_FALSE(notices.empty()) << t.heard;
        EXPECT_EQ(notices[0].text, t.heard);
        EXPECT_EQ(notices[0].seconds, 30);
        ASSERT_EQ(Said().size(), before + 1) << t.heard;
        EXPECT_EQ(Said().back(), t.said);
        EXPECT_TRUE(recognition.RecognizedText.empty());
        // Five seconds lets the fake voice finish, so the next turn is not held back by a busy
        // voice.
        platform.timers.Advance(5000);  // the fake voice finishes
    }
    // While the voice speaks, what was heard waits for a later tick.
    speech.Speak("Hi, I am Tom.");
    Hear("Hi, I am Tom.");
    platform.timers.Advance(1000);
    EXPECT_EQ(Said().back(), "Hi, I am Tom.");
    EXPECT_EQ(recognition.RecognizedText, "Hi, I am Tom.");
    // Once the voice is done, the waiting utterance is answered with the line after it.
    platform.timers.Advance(2000);
    EXPECT_EQ(Said().back(), "Nice to meet you.");
}

TEST_F(ReadingDrillsTest, WithoutLinesOrMicrophoneNothingStartsAndItIsTold) {
    // Two cases fail for want of lines and two for want of a microphone. In the arithmetic case
    // the question is written before Listen fails, and the check below shows the view's text is
    // still put back.
    const struct {
        const char* viewText;
        ReadingDrills::Drill drill;
        bool microphone;
        const char* told;
    } cases[] = {
        {"", ReadingDrills::Drill::Repeat, true, "请先在阅读视图里输入或粘贴要跟读的句子"},
        {"", ReadingDrills::Drill::DialogueLine, true, "请先在阅读视图里粘贴一段对话"},
        {"我的课文", ReadingDrills::Drill::Arithmetic, false, "找不到话筒或声音服务"},
        {"我的课文", ReadingDrills::Drill::Repeat, false, "找不到话筒或声音服务"},
    };
    for (const auto& c : cases) {
        platform.waveInput.hasDevice = c.microphone;
        platform.readingTextBox.SetText(gbk(c.viewText));
        drills.Toggle(c.drill);
        EXPECT_EQ(drills.Running(), ReadingDrills::Drill::None) << c.told;
        auto notices = TakeNotices();
        ASSERT_EQ(notices.size(), 1u) << c.told;
        EXPECT_NE(notices[0].text.find(c.told), std::string::npos) << notices[0].text;
        EXPECT_EQ(ViewText(), c.viewText) << "the view keeps its text";
        EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_ARITHMETIC_DRILL));
        EXPECT_FALSE(platform.timers.IsArmed(ReadingDrills::kArithmeticTimer));
        EXPECT_FALSE(platform.timers.IsArmed(ReadingDrills::kRepeatTimer));
    }
}

// Lines are trimmed of spaces, tabs and carriage returns. Empty and pinyin-only lines are dropped,
// while a line mixing Chinese and pinyin stays.
TEST(DrillLinesTest, PinyinLinesGoEnglishAndChineseLinesStay) {
    EXPECT_EQ(DrillLines(gbk("  春天来了 \t\r\nchūn tiān lái le\n\nHi, I am Tom.\n春 chūn\n")),
              (std::vector<std::string>{gbk("春天来了"), "Hi, I am Tom.", gbk("春 chūn")}));
}

TEST(NumberPinyinTest, NumbersAreSaidAsInChinese) {
    // Leading zeros are ignored ("007" → "qi"). Empty text, text with non-digits, and 10000 all
    // give "".
    const std::pair<const char*, const char*> cases[] = {
        {"0", "ling"},          {"7", "qi"},        {"10", "shi"},        {"12", "shi er"},
        {"20", "er shi"},       {"99", "jiu shi jiu"}, {"100", "yi bai"}, {"105", "yi bai ling wu"},
        {"110", "yi bai yi shi"}, {"1010", "yi qian ling yi shi"}, {"007", "qi"},
        {"", ""},               {"12a", ""},        {"10000", ""}};
    for (const auto& [digits, said] : cases) EXPECT_EQ(NumberPinyin(digits), said) << digits;
}

}  // namespace
}  // namespace szt
