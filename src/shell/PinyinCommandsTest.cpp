/*
 * Runs the pinyin commands through a headless frame. SetUp loads the fixture's reference lists,
 * registers every shell command and starts the frame. Each test then edits the platform's text
 * boxes, fires commands by id and advances the fake timers, because both the deferred annotation
 * and the posted notices show only after time passes.
 */
#include "shell/PinyinCommands.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class PinyinCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        frame.Start();
    }
    // Runs 注音 through its deferring timer.
    void Annotate(const char* lesson) {
        // The lesson box holds GBK, as the commands read it; 1000 is the interval AnnotateCommand
        // arms.
        platform.worksheetLesson.SetText(gbk(lesson));
        ASSERT_TRUE(frame.OnCommand(CommandIds::ID_GETPINYIN_FROMHANZI));
        platform.timers.Advance(1000);
    }
    // The subtitle keeps GBK text; converting it lets the tests compare it with UTF-8 literals.
    std::string Shown() { return GbkToUtf8(platform.subtitle.Text()); }

    // Members initialise in declaration order: the folder before the app that takes its path, and
    // the platform before the frame that takes its services.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

TEST_F(PinyinCommandsTest, AnnotateShowsItsNoticeFirstThenFillsThePane) {
    // The item lists are an export's: one still converting makes its answer sheet from them.
    app.CharacterList = {gbk("春")};
    app.PinyinList = {gbk("chūn")};
    platform.worksheetLesson.SetText(gbk("银行"));
    frame.OnCommand(CommandIds::ID_GETPINYIN_FROMHANZI);
    EXPECT_EQ(app.StudyMode, StudyModes::Annotate);
    EXPECT_EQ(app.JobDone, 0);
    // At 100 the notice is up, but the 1000 stage has not fired yet.
    platform.timers.Advance(100);
    EXPECT_EQ(Shown(), "正在提取汉字拼音......");
    EXPECT_EQ(platform.worksheetAnnotated.GetText(), "") << "the annotation waits for its timer";
    platform.timers.Advance(900);
    EXPECT_EQ(GbkToUtf8(platform.worksheetAnnotated.GetText()), "银(yín)\n行(háng)\n");
    EXPECT_EQ(app.CharacterList, (std::vector<std::string>{gbk("春")})) << "the lists are left alone";
    EXPECT_EQ(app.PinyinList, (std::vector<std::string>{gbk("chūn")}));
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::RunAnnotation)) << "a one-shot stage";
}

TEST_F(PinyinCommandsTest, PolyphoneIsReportedAndEveryStarHighlightedUnlessIgnored) {
    Annotate("行和");
    // Both items keep several readings joined by "*": that makes two unsettled items and five
    // stars.
    EXPECT_EQ(GbkToUtf8(platform.worksheetAnnotated.GetText()), "行(xíng*háng)\n和(hé*hè*huó*huò*hú)\n");
    platform.timers.Advance(100);
    EXPECT_EQ(Shown(), "还有2个多音字需要确定读音。");
    // Notice kind 1 shows in red, as the notice colours give it.
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 0, 0}));
    const std::string pane = platform.worksheetAnnotated.GetText();
    ASSERT_EQ(platform.worksheetAnnotated.Highlights().size(), 5u);
    for (const auto& mark : platform.worksheetAnnotated.Highlights()) {
        EXPECT_EQ(pane.substr(mark.start, mark.length), "*");
        EXPECT_EQ(mark.rgb, 0xFF9912u);
    }

    frame.OnCommand(CommandIds::ID_PASS_DUOYINZI);
    EXPECT_TRUE(app.IgnorePolyphones);
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_PASS_DUOYINZI));
    // Moves past the five seconds the polyphone notice was posted for before the next run.
    platform.timers.Advance(5000);
    Annotate("行");
    platform.timers.Advance(100);
    // With the switch on, the last notice posted is the one AnnotateCommand posts.
    EXPECT_EQ(Shown(), "正在提取汉字拼音......") << "no polyphone notice while ignored";
    EXPECT_TRUE(platform.worksheetAnnotated.Highlights().empty());
    frame.OnCommand(CommandIds::ID_PASS_DUOYINZI);
    EXPECT_FALSE(app.IgnorePolyphones);
}

TEST_F(PinyinCommandsTest, EmptyLessonWarnsAndKeepsThePane) {
    Annotate("银行");
    // AnnotateLesson returns before touching the pane, so the previous annotation stays.
    Annotate("");
    platform.timers.Advance(100);
    EXPECT_EQ(Shown(), "请先导入文本！");
    EXPECT_EQ(GbkToUtf8(platform.worksheetAnnotated.GetText()), "银(yín)\n行(háng)\n");
}

TEST_F(PinyinCommandsTest, AnnotateItemsLeavesThePaneAndPostsProgress) {
    platform.worksheetAnnotated.SetText("keep");
    platform.worksheetLesson.SetText(gbk("春天，行"));
    ASSERT_TRUE(AnnotateItems(frame));
    EXPECT_EQ(platform.worksheetAnnotated.GetText(), "keep");
    // The comma stays an item of its own and 行 keeps both readings joined by "*"; no polyphone
    // check runs on this path.
    EXPECT_EQ(app.PinyinList, (std::vector<std::string>{gbk("chūn"), gbk("tiān"), gbk("，"), gbk("xíng*háng")}));
    platform.timers.Advance(100);
    EXPECT_EQ(Shown(), "正在获取拼音，进度:96%") << "13 records in 78 lines: (50 + 300·12) / 78 + 50";
    platform.worksheetLesson.SetText("");
    EXPECT_FALSE(AnnotateItems(frame));
}

// The pinyin line prints what the sheets print: numbers read, 一 and 不 changed unless 变调
// is turned off.
TEST_F(PinyinCommandsTest, InterlinearPinyinReadsNumbersAndChangesTonesUnlessSwitchedOff) {
    // Replaces the character readings with these nine, then reloads the lists so the app reads
    // them.
    f.WriteCharInfo({{"一", "yī"}, {"个", "gè"}, {"不", "bù"}, {"是", "shì"}, {"三", "sān"}, {"十", "shí"},
                     {"二", "èr"}, {"月", "yuè"}, {"日", "rì"}});
    app.LoadReferenceLists();
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_TONE_CHANGE)) << "on unless turned off";
    platform.readingTextBox.SetText(gbk("一个不是\n3月12日"));
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_CREATE_SCRIPT));
    // 一 before the fourth-tone 个 turns to yí, and 不 before 是 turns to bú; 3 is read as sān and 12
    // as shí èr.
    EXPECT_EQ(GbkToUtf8(platform.readingTextBox.GetText()),
              "一个不是\nyí gè bú shì\n3月12日\nsān yuè shí èr rì\n");
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_TONE_CHANGE));
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_TONE_CHANGE));
    platform.readingTextBox.SetText(gbk("一个不是"));
    frame.OnCommand(CommandIds::ID_CREATE_SCRIPT);
    EXPECT_EQ(GbkToUtf8(platform.readingTextBox.GetText()), "一个不是\nyī gè bù shì\n");
}

TEST_F(PinyinCommandsTest, InterlinearPinyinPutsAPinyinLineUnderEachLine) {
    platform.readingTextBox.SetText(gbk("春 天来了\n银行，行"));
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_CREATE_SCRIPT));
    // The blank inside the first line is dropped, and the comma is copied into the pinyin line
    // followed by a blank.
    EXPECT_EQ(GbkToUtf8(platform.readingTextBox.GetText()),
              "春天来了\nchūn tiān lái le\n银行，行\nyín háng， háng\n");
}

}  // namespace
}  // namespace szt
