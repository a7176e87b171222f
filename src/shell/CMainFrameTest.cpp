/*
 * Tests the main frame on the headless platform, whose timers move only when the test calls
 * Advance. It covers notice and caption display with their colours and hide timers, the status
 * pane, the commands that extract characters and phrases from the lesson text, and a preparation
 * job watched by a polling timer stage. Each test gets a fresh fixture folder, app and frame, with
 * the shell commands registered and the display tick armed.
 */
#include "shell/CMainFrame.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        frame.Start();
    }
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

TEST_F(MainFrameTest, NoticeIsShownAtTheNextTickAndEmptiedAfterItsSeconds) {
    app.PostNotice(1, gbk("第一条"), 2);
    app.PostNotice(1, gbk("请先导入文本！"), 2);
    platform.timers.Advance(100);
    EXPECT_TRUE(platform.subtitle.Visible());
    EXPECT_EQ(platform.subtitle.Text(), gbk("请先导入文本！")) << "only the later of two postings in one tick";
    // Kind 1 is drawn red at text size 60.
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 0, 0}));
    EXPECT_EQ(platform.subtitle.Size(), 60);
    // The tick at 100 ms arms a 2000 ms clear, due at 2100 ms: at 1900 ms the text is still shown,
    // and by 2100 ms it is gone.
    platform.timers.Advance(1800);
    EXPECT_EQ(platform.subtitle.Text(), gbk("请先导入文本！"));
    platform.timers.Advance(200);
    EXPECT_EQ(platform.subtitle.Text(), "");
    EXPECT_TRUE(platform.subtitle.Visible()) << "the window stays, only its text goes";
}

TEST_F(MainFrameTest, ANewNoticeRestartsTheHideTimer) {
    app.PostNotice(3, gbk("甲"), 2);
    // The first notice shows at 100 ms and would be cleared at 2100. The second, posted at 1500,
    // is shown by the 1600 tick and re-arms the clear for 3600. So at 2500 the second notice still
    // shows, and at 3600 it is gone.
    platform.timers.Advance(1500);
    app.PostNotice(2, gbk("乙"), 2);
    platform.timers.Advance(1000);
    EXPECT_EQ(platform.subtitle.Text(), gbk("乙"));
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 153, 18}));
    platform.timers.Advance(1100);
    EXPECT_EQ(platform.subtitle.Text(), "");
}

TEST_F(MainFrameTest, CaptionNoticeAndStatusText) {
    app.PostCaptionNotice(gbk("完成"), 1);
    app.SetStatusText(gbk("第1行/共3行"));
    platform.timers.Advance(100);
    EXPECT_TRUE(platform.caption.Visible());
    EXPECT_EQ(platform.caption.Text(), gbk("完成"));
    // The caption is always kind 3, drawn green.
    EXPECT_EQ(platform.caption.Color(), (Rgb{0, 119, 0}));
    EXPECT_EQ(platform.status.PaneId(), 32845);
    EXPECT_EQ(platform.status.Text(), gbk("第1行/共3行"));
    // The caption's 1-second hide timer was armed at the 100 ms tick, so it has fired by 1100 ms.
    platform.timers.Advance(1000);
    EXPECT_FALSE(platform.caption.Visible());
}

TEST_F(MainFrameTest, ExtractCharactersReplacesTheLessonText) {
    platform.lessonTextBox.SetText(gbk("春天来了，春风吹。"));
    EXPECT_EQ(*platform.clipboard.GetText(), gbk("春天来了，春风吹。")) << "the lesson box mirrors to the clipboard";
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_GETHZ_FROMTXT));
    // Each distinct character goes on its own line: the repeated 春 and the punctuation are
    // dropped, which leaves six.
    EXPECT_EQ(platform.lessonTextBox.GetText(), gbk("春\n天\n来\n了\n风\n吹\n"));
    EXPECT_EQ(app.ExtractedChars.size(), 6u);
    // LessonText holds the trimmed box text without its last newline. The status still counts 7
    // lines, because the box text ends in a newline.
    EXPECT_EQ(app.LessonText, gbk("春\n天\n来\n了\n风\n吹"));
    platform.timers.Advance(100);
    EXPECT_EQ(platform.status.Text(), gbk("第1行/共7行"));
}

TEST_F(MainFrameTest, ExtractPhrasesOnAnEmptyTextWarnsAndChangesNothing) {
    platform.lessonTextBox.SetText(" \n ");
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_GETCZ_FROMTXT));
    EXPECT_EQ(platform.lessonTextBox.GetText(), " \n ");
    platform.timers.Advance(100);
    EXPECT_EQ(platform.subtitle.Text(), gbk("请先导入文本！"));

    platform.lessonTextBox.SetText(gbk("大熊猫和熊猫，春天来了"));
    platform.lessonTextBox.SetCaret(8);
    frame.OnCommand(CommandIds::ID_GETCZ_FROMTXT);
    EXPECT_EQ(platform.lessonTextBox.GetText(), gbk("大熊猫\n春天\n"));
    EXPECT_EQ(platform.lessonTextBox.Caret(), 0u);
}

TEST_F(MainFrameTest, PreparationJobRunsItsKindAndAWaitingStageSeesTheFlag) {
    std::promise<void> release;
    auto gate = release.get_future().share();
    int ran = 0;
    app.SetPreparationWork(JobKinds::LookPinyin, [&] {
        gate.wait();
        ++ran;
    });
    int stageRuns = 0;
    frame.SetTimerStage(TimerIds::ExportPage, [&] {
        // The stage polls the job's flag on every 100 ms tick and stays armed while the flag is 0.
        // Once it sees 1 it kills its own timer, so its body runs only once.
        if (app.JobDone.load() == 0) return;
        frame.KillTimer(TimerIds::ExportPage);
        ++stageRuns;
    });
    app.JobKind = JobKinds::LookPinyin;
    ASSERT_TRUE(app.StartPreparationJob());
    frame.SetTimer(TimerIds::ExportPage, 100);
    platform.timers.Advance(500);
    EXPECT_EQ(stageRuns, 0) << "the stage waits while the job runs";
    EXPECT_FALSE(app.StartPreparationJob()) << "a second start is refused";
    platform.timers.Advance(100);
    // The refused start posts this warning, which the next tick shows.
    EXPECT_EQ(platform.subtitle.Text(), gbk("请等待当前任务完成后再试！"));
    release.set_value();
    app.WaitForJob();
    platform.timers.Advance(100);
    EXPECT_EQ(stageRuns, 1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ExportPage));

    app.JobKind = 4242;  // no work for this kind: the flag is still set
    ASSERT_TRUE(app.StartPreparationJob());
    app.WaitForJob();
    EXPECT_EQ(app.JobDone.load(), 1);
}

}  // namespace
}  // namespace szt
