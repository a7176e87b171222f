// The sentence exercise and the sentence text pane on the virtual clock.
#include "study/exercise/CSentenceExercise.h"

#include <filesystem>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CommandIds.h"
#include "shell/PinyinCommands.h"
#include "study/StudyFixture.h"
#include "study/exercise/CHanZiExerciseDlg.h"
#include "study/exercise/CSentenceExerciseDlg.h"
#include "study/exercise/SplitCharsAndPinyins.h"

namespace szt {
namespace {

// Each test starts from a stroke-name store for 春, 天, 来 and 了, three picture files under
// AppData/Common/png, the loaded reference lists and an installed frame. The helpers below advance
// the headless platform's virtual clock so that queued timers fire.
class SentenceTest : public StudyFixture {
protected:
    SentenceTest() {
        // The store alternates a character line with a line of its stroke names separated by
        // spaces, so 天 has the four strokes 横 横 撇 捺 that the typing test enters.
        f.WriteLines("AppData/Common/HanZiBiHuaName.data",
                     {"春", "横 横 横 撇 捺 竖 横折 横 横", "天", "横 横 撇 捺", "来", "横 点 撇 横 竖 撇 捺", "了",
                      "横撇 竖钩"});
        f.WriteBytes("AppData/Common/png/HZQuestion.png", "PNG-question");
        f.WriteBytes("AppData/Common/png/GrayBlankMiZiGe.png", "PNG-grey-grid");
        f.WriteBytes("AppData/Common/png/GrayBlank.png", "PNG-grey");
        app.LoadReferenceLists();
        Install();
        // The frame's link-command poll is started here with a 300-tick period, so link actions
        // get a chance to run as the tests advance the virtual clock.
        frame.SetTimer(TimerIds::LinkCommandPoll, 300);  // the desktop program's link poll
    }
    // Lesson text is given in UTF-8 and stored in the lesson box as GBK.
    void Lesson(const char* utf8) { platform.lessonTextBox.SetText(gbk(utf8)); }
    /// Lets job 11 end and its row show.
    void Settle() {
        app.WaitForJob();
        platform.timers.Advance(200);
    }
    // Each character is one keypad digit, so "89" presses 8 then 9; the 400 ticks afterwards let
    // any timers due by then run before the next call.
    void Type(const std::string& digits) {
        for (char d : digits) platform.exerciseInput.onKey(ExerciseKey::Digit(d - '0'));
        platform.timers.Advance(400);
    }
    // The subtitle is read only after 100 ticks, so that anything due on the clock by then has
    // already shown.
    std::string Notice() {
        platform.timers.Advance(100);
        return GbkToUtf8(platform.subtitle.Text());
    }
    std::vector<std::string> Gbk(std::vector<const char*> items) {
        std::vector<std::string> out;
        for (const char* i : items) out.push_back(gbk(i));
        return out;
    }
};

// Each punctuation mark becomes an item of its own whose pinyin is the mark itself, and 和 keeps
// only its first reading; a text made only of marks still yields items.
TEST_F(SentenceTest, SplitCharsAndPinyinsPairsItemsWithTheirFirstReading) {
    const CharsAndPinyins s = SplitCharsAndPinyins(gbk("春天和大熊猫。"), PinyinSourcesOf(app));
    EXPECT_TRUE(s.paired);
    EXPECT_EQ(s.characters, Gbk({"春", "天", "和", "大", "熊", "猫", "。"}));
    EXPECT_EQ(s.pinyins, Gbk({"chūn", "tiān", "hé", "dà", "xióng", "māo", "。"}));
    EXPECT_FALSE(SplitCharsAndPinyins(gbk("。。。"), PinyinSourcesOf(app)).characters.empty());
}

// The single-character line 春 does not count as a sentence, so three lines give 第1句/共2句. The
// status appears only after 100 ticks.
TEST_F(SentenceTest, ThreeLinesOneOfThemASingleCharacterGiveTwoSentences) {
    Lesson("春天来了。\n春\n天来了。");
    frame.OnCommand(CommandIds::ID_SENTENCE_EXERCISE);
    EXPECT_EQ(app.StudyMode, 34);
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_BISHUN_CLICK)) << "click answers are off";
    EXPECT_EQ(GbkToUtf8(platform.status.Text()), "");
    platform.timers.Advance(100);
    EXPECT_EQ(GbkToUtf8(platform.status.Text()), "第1句/共2句");
    EXPECT_EQ(app.JobKind, 11);
    Settle();
    EXPECT_EQ(app.PaneMode, 9);
    EXPECT_EQ(app.CurrentWord, gbk("春"));
    // After settling, the question view holds the grey blank page and the palette holds the
    // sentence page, and the temporary folder contains HanZi4.png.
    EXPECT_EQ(platform.exerciseQuestion.Current(), app.Paths().Get(PathId::GrayBlankHtml));
    EXPECT_NE(platform.exercisePalette.Current().find("SentenceExercise.html"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(app.Paths().Get(PathId::TempPngFolder) + "HanZi4.png"));
}

TEST_F(SentenceTest, ACharacterTwiceInASentenceIsAskedOnceAndFillsBothPlaces) {
    Lesson("天天来了。");
    frame.OnCommand(CommandIds::ID_SENTENCE_EXERCISE);
    Settle();
    EXPECT_EQ(app.CurrentWord, gbk("天"));
    // By the typed-code table these are 横, 横, 撇 and 捺, the four strokes of 天 in the fixture's
    // store.
    for (const char* code : {"89", "89", "84", "86"}) Type(code);
    platform.timers.Advance(600);
    // The expected list holds 天 only once, and the palette page is refreshed exactly once.
    EXPECT_EQ(app.CurrentCharList, Gbk({"天", "。", "来", "了", "。"}));
    EXPECT_EQ(app.CurrentWord, gbk("来")) << "the second 天 is not asked";
    EXPECT_EQ(platform.exercisePalette.refreshes, 1);
}

// A text whose only non-empty line is one character has no sentence. A sentence made only of marks
// has nothing to ask, so it ends as soon as its row is ready.
TEST_F(SentenceTest, NoSentenceAndOnlyPunctuation) {
    Lesson("春\n\n");
    frame.OnCommand(CommandIds::ID_SENTENCE_EXERCISE);
    EXPECT_EQ(Notice(), "请先选择句子。");
    Lesson("。。。");
    frame.OnCommand(CommandIds::ID_SENTENCE_EXERCISE);
    Settle();
    platform.timers.Advance(400);
    EXPECT_EQ(Notice(), "已完成练习。") << "nothing to ask: the sentence ends at once";
}

TEST_F(SentenceTest, SplittingThePaneTextAndThePictureSizes) {
    frame.OnCommand(CommandIds::ID_IMPORT_TTS_TEXT);
    EXPECT_EQ(app.PaneMode, 7);
    EXPECT_EQ(app.StudyMode, 36);
    // The split drops the tab and the line break inside the sentence, and puts each sentence ended
    // by 。 or ！ on its own line with a trailing newline.
    platform.sentenceText.SetText(gbk("你好。我\n们走\t吧！"));
    frame.OnCommand(CommandIds::ID_EXCERSIZE_WORD);
    EXPECT_EQ(platform.sentenceText.GetText(), gbk("你好。\n我们走吧！\n"));
    // The picture-size commands act as one group: choosing 3 unchecks 1, and the pane's text is
    // left as it was.
    frame.OnCommand(CommandIds::ID_SINGLE_WORD);
    frame.OnCommand(CommandIds::ID_SENTENCE_PARTEN);
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_SENTENCE_PARTEN));
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_SINGLE_WORD));
    EXPECT_EQ(platform.sentenceText.GetText(), gbk("你好。\n我们走吧！\n"));
    // A second import command switches the pane off, and both modes return to 0.
    frame.OnCommand(CommandIds::ID_IMPORT_TTS_TEXT);
    EXPECT_EQ(app.PaneMode, 0);
    EXPECT_EQ(app.StudyMode, 0);
}

TEST_F(SentenceTest, ASelectedEnglishWordIsLookedUp) {
    // A lone English word is kept after spaces, quotes and a trailing comma are stripped, and an
    // apostrophe inside it stays. Chinese text, two words, or a mix of the two give nothing.
    EXPECT_EQ(EnglishWordOf(" \"apple,\" "), "apple");
    EXPECT_EQ(EnglishWordOf("don't"), "don't");
    EXPECT_EQ(EnglishWordOf(gbk("春天")), "");
    EXPECT_EQ(EnglishWordOf("two words"), "");
    EXPECT_EQ(EnglishWordOf(gbk("春apple")), "");
    f.ExecSql("AppData/Common/EngBaseDict.data",
              "create table oxford7(keyword text, detailtxt text);"
              "insert into oxford7 values('apple', 'apple\\nn. a round fruit');");
    platform.dictionary.cursor = {600, 400};
    platform.sentenceText.SetText("I eat an apple.");
    platform.sentenceText.Select(9, 5);
    platform.exerciseInput.onSentenceRelease();
    platform.timers.Advance(100);
    ASSERT_TRUE(platform.dictionary.IsShown()) << "the popup shows the entry";
    EXPECT_EQ(platform.dictionary.place.x, 480) << "beside the cursor";
    EXPECT_NE(platform.dictionary.browser.Current().find("dictword.html"), std::string::npos);

    platform.dictionary.Hide();
    platform.sentenceText.SetText("I eat a zebra.");
    platform.sentenceText.Select(8, 5);
    platform.exerciseInput.onSentenceRelease();
    platform.timers.Advance(100);
    EXPECT_FALSE(platform.dictionary.IsShown());
    // A word missing from the oxford7 table leaves the popup hidden and is named in the notice
    // instead.
    EXPECT_EQ(Notice(), "词典里没有找到“zebra”。");
}

}  // namespace
}  // namespace szt
