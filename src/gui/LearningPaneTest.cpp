// The learning pane in the window: 提取汉字, then 学习, shows the first character's card with
// both movies drawing, and the pane's timers rest while another pane is up.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "gui/MainWindow.h"
#include "platform/headless/FakeTimerHost.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/headless/RecordingMovieHost.h"
#include "study/CWordManagementDlg.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "testing/StrokeMovieText.h"

namespace szt {
namespace {

namespace T = WordManagementTimers;

constexpr MovieColor kDrawn{128, 0, 0, 255};        // palette entry 3: the strokes
constexpr MovieColor kFirstPart{47, 79, 150, 255};  // palette entry 0: the first component
constexpr MovieColor kGrey{160, 160, 160, 255};

class LearningPaneTest : public ::testing::Test {
protected:
    LearningPaneTest() {
        f.WriteBytes("AppData/Common/Blank.swf",
                     "SZT-STROKE-MOVIE 1\nsize 1024\nbrush 200\nclip 1001 grid\nclip 1003 shadow\nstrokes 0\nend\n");
        f.WriteBlobStore("AppData/Common/SWF.data", {{"春", StrokeMovieText(3)}, {"天", StrokeMovieText(2)}});
        f.WriteLines("AppData/Common/HanZiBiHuaName.data", {"春", "横 横 横", "天", "横 横"});
        f.WriteLines("AppData/Common/HanZiForm.data", {"春", "三,日", "[1-2][3]"});
        MainWindowOptions o;
        o.programFolder = f.Path();
        o.timers = &timers;
        o.settings = &settings;
        o.shell = &shell;
        o.endProcess = [](int) {};
        // The recorders pass every call on to the pane's own movie widgets.
        o.learningPaneViews = [this](LearningPaneViews& views) {
            strokeCalls.PassOnTo(views.strokeMovie);
            componentCalls.PassOnTo(views.componentMovie);
            views.strokeMovie = &strokeCalls;
            views.componentMovie = &componentCalls;
        };
        window = std::make_unique<MainWindow>(std::move(o));
        window->show();
        timers.Advance(1400);  // start-up
    }

    FixtureFolder f = FixtureFolder::Standard();
    FakeTimerHost timers;
    MemorySettingsStore settings;
    HeadlessShellServices shell;
    RecordingMovieHost strokeCalls, componentCalls;
    std::unique_ptr<MainWindow> window;
};

TEST_F(LearningPaneTest, AfterExtractionTheStudyTabShowsTheFirstCharacterDrawing) {
    window->LessonTextBox().SetText(gbk("春天来了。"));
    window->Desktop().RouteCommand(32937);  // 提取汉字
    window->Ribbon().ActivateCategory(QStringLiteral("学习"));
    EXPECT_FALSE(window->Pane(3)->isHidden());
    EXPECT_EQ(window->Learning().List().Tree()->topLevelItemCount(), 4);
    timers.Advance(200);
    EXPECT_EQ(window->App().CurrentWord, gbk("春"));

    // Both movies: the blank movie, then the character's, then the grid hidden.
    const std::string temp = f.Abs("AppData/temp/HanZi.swf");
    for (RecordingMovieHost* calls : {&strokeCalls, &componentCalls}) {
        ASSERT_GE(calls->calls.size(), 3u);
        EXPECT_EQ(calls->calls[0], "load " + f.Abs("AppData/Common/Blank.swf"));
        EXPECT_EQ(calls->calls[1], "load " + temp);
        EXPECT_NE(calls->calls[2].find("<string>1001</string><string>204</string>"), std::string::npos);
    }
    QtMovieHost& strokes = window->Learning().StrokeMovie();
    QtMovieHost& components = window->Learning().ComponentMovie();
    ASSERT_TRUE(strokes.HasMovie());
    ASSERT_TRUE(components.HasMovie());

    // 700 ms to the first stroke, then its steps 50 ms apart: at 1000 ms five are drawn.
    timers.Advance(1000);
    EXPECT_EQ(strokes.Colors().Segment(0, 4), kDrawn);
    EXPECT_EQ(strokes.Colors().Segment(0, 9), kGrey) << "the first stroke is half drawn";
    EXPECT_EQ(strokes.Colors().Segment(1, 0), kGrey);
    EXPECT_EQ(components.Colors().Segment(1, 5), kFirstPart) << "三 (strokes 1–2) is lit";
    EXPECT_EQ(components.Colors().Segment(2, 5), kGrey) << "日 waits its turn";
    // And the widget paints it: the drawn half in the strokes' colour, inside the widget.
    const QImage shown = strokes.grab().toImage();
    int drawnPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) drawnPixels += shown.pixel(x, y) == qRgb(128, 0, 0);
    EXPECT_GT(drawnPixels, 50);

    // Another tab: the pane is hidden and its timers rest; back on 学习 they go on.
    window->Ribbon().ActivateCategory(QStringLiteral("目录"));
    ASSERT_TRUE(window->Pane(3)->isHidden());
    for (int id : {T::NextStroke, T::StrokeStep, T::NextComponent, T::ColorComponent})
        EXPECT_FALSE(timers.IsArmed(id)) << id;
    const size_t callsBefore = strokeCalls.calls.size() + componentCalls.calls.size();
    timers.Advance(5000);
    EXPECT_EQ(strokeCalls.calls.size() + componentCalls.calls.size(), callsBefore);
    window->Ribbon().ActivateCategory(QStringLiteral("学习"));
    EXPECT_TRUE(timers.IsArmed(T::NextStroke));
    timers.Advance(1500);
    EXPECT_EQ(strokes.Colors().Segment(1, 9), kDrawn) << "the second stroke followed";
}

}  // namespace
}  // namespace szt
