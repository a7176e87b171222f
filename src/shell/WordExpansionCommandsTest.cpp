/*
 * Exercises word expansion end to end on a headless frame with the standard fixture lists. It
 * covers the command, the background job, the 1000 ms timer stage that shows the result, and the
 * refusals that must leave the lesson unchanged. Tests wait for the job with WaitForJob and then
 * advance the fake timers so the display stage runs.
 */
#include "shell/WordExpansionCommands.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class WordExpansionCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        frame.Start();
    }
    void SetCounts(const char* two, const char* three, const char* four) {
        frame.Ribbon().SetComboText(CommandIds::ID_KUOCI_1, gbk(two));
        frame.Ribbon().SetComboText(CommandIds::ID_KUOCI_2, gbk(three));
        frame.Ribbon().SetComboText(CommandIds::ID_KUOCI_3, gbk(four));
    }
    std::string Lesson() { return GbkToUtf8(platform.lessonTextBox.GetText()); }
    std::string Shown() { return GbkToUtf8(platform.subtitle.Text()); }

    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

TEST_F(WordExpansionCommandsTest, ChosenWordsReplaceTheLessonWhenTheJobHasEnded) {
    SetCounts("1个", "0个", "3");
    platform.lessonTextBox.SetText(gbk(" 春天 "));
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_CIZU_DONE));
    EXPECT_EQ(app.HardestChar, gbk("春")) << "level 3 beats 天's 1";
    // The fixture yields six known characters for the level of 春.
    EXPECT_EQ(app.KnownChars.size(), 6u);
    EXPECT_EQ(app.WordCount4, 3);
    app.WaitForJob();
    EXPECT_EQ(Lesson(), " 春天 ") << "the lesson stays until the timer sees the job done";
    platform.timers.Advance(1000);
    // 春 takes 春天 (everything known, file order); 天 cannot take 春天 again and gets 天空;
    // no four-character word holds 春 or 天.
    EXPECT_EQ(Lesson(), "春天\n天空\n");
    // The stage kills its own timer once it has shown the words.
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ShowChosenWords));
    // The job's final progress notice is the last text on the subtitle window.
    EXPECT_EQ(Shown(), "正在选词，进度:100%");
}

TEST_F(WordExpansionCommandsTest, RefusalsLeaveTheLessonAlone) {
    platform.lessonTextBox.SetText(gbk("春天"));
    frame.OnCommand(CommandIds::ID_CIZU_DONE);
    platform.timers.Advance(100);
    // With no combo set, the first check fails before the lesson is even read.
    EXPECT_EQ(Shown(), "获取词组个数信息失败！") << "no combo on the ribbon";

    SetCounts("1个", "1个", "1个");
    platform.lessonTextBox.SetText(" \n ");
    frame.OnCommand(CommandIds::ID_CIZU_DONE);
    platform.timers.Advance(100);
    EXPECT_EQ(Shown(), "没有任何汉字！");
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ShowChosenWords));
    EXPECT_EQ(Lesson(), " \n ");
}

TEST_F(WordExpansionCommandsTest, ARunningJobKeepsItsListsAndTheCommandIsRefused) {
    SetCounts("1个", "1个", "1个");
    app.ChosenWords = {gbk("天地")};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The job blocks on the promise, so JobRunning stays true while the command runs.
    ASSERT_TRUE(app.StartJob([released] { released.wait(); }));
    platform.lessonTextBox.SetText(gbk("春天"));
    frame.OnCommand(CommandIds::ID_CIZU_DONE);
    // The command refuses before it clears ChosenWords or fills ExtractedChars, and it arms no
    // timer.
    EXPECT_EQ(app.ChosenWords, std::vector<std::string>{gbk("天地")});
    EXPECT_TRUE(app.ExtractedChars.empty());
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ShowChosenWords));
    // Releasing the job lets it finish before the refusal notice is checked.
    release.set_value();
    app.WaitForJob();
    platform.timers.Advance(100);
    EXPECT_EQ(Shown(), "请等待当前任务完成后再试！");
}

TEST_F(WordExpansionCommandsTest, TextWithoutKnownCharactersEndsEmpty) {
    SetCounts("1个", "1个", "1个");
    platform.lessonTextBox.SetText(gbk("夏秋"));
    frame.OnCommand(CommandIds::ID_CIZU_DONE);
    app.WaitForJob();
    platform.timers.Advance(1000);
    EXPECT_EQ(Lesson(), "");
    // No character of 夏秋 has a level above 0 in the fixture, so no hardest character is chosen and
    // no words come back.
    EXPECT_TRUE(app.HardestChar.empty());
}

TEST_F(WordExpansionCommandsTest, PickingACountComboMarksItAsTheLastOne) {
    const std::pair<int, int> cases[] = {
        {CommandIds::ID_KUOCI_2, 3}, {CommandIds::ID_KUOCI_3, 4}, {CommandIds::ID_KUOCI_1, 2}};
    for (auto [id, length] : cases) {
        ASSERT_TRUE(frame.OnCommand(id));
        EXPECT_EQ(app.LastCountCombo, length);
        EXPECT_TRUE(frame.Ribbon().IsChecked(id));
        // Summing the three bools checks that exactly one combo is checked after each pick.
        EXPECT_EQ(frame.Ribbon().IsChecked(CommandIds::ID_KUOCI_1) + frame.Ribbon().IsChecked(CommandIds::ID_KUOCI_2) +
                      frame.Ribbon().IsChecked(CommandIds::ID_KUOCI_3),
                  1);
    }
}

TEST_F(WordExpansionCommandsTest, ShuffleKeepsOneLineAndDropsBlankOnes) {
    platform.lessonTextBox.SetText(gbk("春天"));
    frame.OnCommand(CommandIds::ID_CIZU_LUANXU);
    // A single line gains a trailing newline.
    EXPECT_EQ(Lesson(), "春天\n");
    platform.lessonTextBox.SetText(gbk("\na\n春风\n\n春风"));
    frame.OnCommand(CommandIds::ID_CIZU_LUANXU);
    // Only one 春风 line survives this input; the blank lines and the line a are gone.
    EXPECT_EQ(Lesson(), "春风\n");
    EXPECT_EQ(GbkToUtf8(*platform.clipboard.GetText()), "春风") << "the shuffled text is mirrored";
}

}  // namespace
}  // namespace szt
