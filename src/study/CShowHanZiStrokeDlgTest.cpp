// 演示 on the virtual clock: what the demonstration window asks of its movie, and when.
#include "study/CShowHanZiStrokeDlg.h"

#include <filesystem>

#include "shell/CommandIds.h"
#include "study/StudyFixture.h"

namespace szt {
namespace {

// The colour the window draws strokes in, the same as kStrokeColor.
constexpr MovieColor kTeal{0, 139, 139, 255};

class StrokeDemoTest : public StudyFixture {
protected:
    StrokeDemoTest() { Install(); }
    // Runs the demonstration through the frame's command, which takes the app's current word.
    void Demonstrate(const char* utf8) {
        app.CurrentWord = gbk(utf8);
        frame.OnCommand(CommandIds::ID_SHOW_HANZI_STROKE);
    }
    /// The requests after the colour reset and the shadow, each with its time.
    std::vector<std::pair<int64_t, MovieRequest>> Steps() const {
        std::vector<std::pair<int64_t, MovieRequest>> steps;
        for (const MovieHostCall& call : platform.strokeDemoMovie.calls)
            if (call.request) steps.emplace_back(call.at, *call.request);
        // Start itself sends 421 requests, the last of them the 1003 colour, as the first test
        // counts; dropping them leaves only the stroke steps.
        steps.erase(steps.begin(), steps.begin() + 421);
        return steps;
    }
    /// Eleven steps of each stroke 0…last, 50 ms apart, strokes 600 ms apart.
    static std::vector<std::pair<int64_t, MovieRequest>> Expected(int lastStroke) {
        std::vector<std::pair<int64_t, MovieRequest>> expected;
        for (int stroke = 0; stroke <= lastStroke; ++stroke)
            for (int k = 0; k < 11; ++k) {
                // Stroke s begins on the tick at 600·(s+1) ms, and its step k runs 50·(k+1) ms
                // later: stroke 0 step 0 at 650 ms, stroke 3 step 10 at 2950 ms. Each step colours
                // the clip and then its gap.
                const int64_t at = 600 * (stroke + 1) + 50 * (k + 1);
                expected.push_back({at, {MovieFunction::SetMovieColor, ClipAddress(stroke, k), kTeal, 0}});
                expected.push_back({at, {MovieFunction::SetGapColor, ClipAddress(stroke, k), kTeal, 0}});
            }
        return expected;
    }
    HeadlessMovieHost& movie = platform.strokeDemoMovie;
    HeadlessDialogWindow& window = platform.strokeDemoWindow;
};

TEST_F(StrokeDemoTest, AThreeStrokeCharacterIsDrawnStroke0To3ThenTheWindowHides) {
    Demonstrate("三");
    EXPECT_TRUE(window.shown);
    // Two loads, the blank movie and then the extracted one, followed by the 421 requests that
    // Start sends.
    ASSERT_EQ(movie.calls.size(), 2u + 421u);
    EXPECT_EQ(movie.calls[0].loadPath, app.Paths().Get(PathId::BlankMovie));
    EXPECT_EQ(movie.calls[1].loadPath, app.Paths().Get(PathId::TempShowMovie));
    ASSERT_TRUE(movie.Movie());
    EXPECT_EQ(movie.calls[2].request->color, (MovieColor{160, 160, 160, 255})) << "grey reset";
    EXPECT_EQ(*movie.calls.back().request, (MovieRequest{MovieFunction::SetMovieColor, "1003", {207, 207, 207, 255}, 0}));

    // The fifth stroke tick, at 3000 ms, finds stroke 4 past the count and hides the window; one
    // millisecond earlier it is still shown.
    platform.timers.Advance(2999);
    EXPECT_TRUE(window.shown);
    platform.timers.Advance(1);
    EXPECT_FALSE(window.shown) << "the tick after stroke 3 hides the window";
    EXPECT_EQ(Steps(), Expected(3)) << "addresses 000…0310, 010…, 020…, 030…";
    // Both timers end disarmed, the step timer once the last step of stroke 3 has run.
    EXPECT_FALSE(platform.timers.IsArmed(CShowHanZiStrokeDlg::kStrokeTimer));
    EXPECT_FALSE(platform.timers.IsArmed(CShowHanZiStrokeDlg::kStepTimer));
    EXPECT_EQ(movie.Colors().Segment(2, 9), kTeal);
}

TEST_F(StrokeDemoTest, AnythingButOneCharacterIsRefused) {
    // After trimming these are four, zero, one and four bytes; each is refused with a notice
    // before the window or the movie is touched.
    for (const char* text : {"三口", "", "a", "三 口"}) {
        Demonstrate(text);
        auto notice = app.Notices().TakeNotice();
        ASSERT_TRUE(notice) << text;
        EXPECT_EQ(notice->text, gbk("没有指定需要演示笔画的汉字。"));
        EXPECT_EQ(notice->kind, 1);
        EXPECT_EQ(notice->seconds, 5);
    }
    EXPECT_FALSE(window.shown);
    EXPECT_TRUE(movie.calls.empty());
    Demonstrate(" 三 ");
    EXPECT_TRUE(window.shown) << "blanks around one character are trimmed";
}

TEST_F(StrokeDemoTest, MissingNamesOrMovieStillDrawStrokeIndex0AndHide) {
    // 乙 has a movie but no names (count 0); 口 has names but no movie; 坏's movie is damaged.
    struct Case {
        const char* character;
        int lastStroke;
        bool movie;
    } cases[] = {{"乙", 0, true}, {"口", 3, false}, {"坏", 7, false}};
    // The number of strokes comes from the names alone: a missing or damaged movie still gets
    // every request, and a count of 0 still draws stroke 0.
    for (const Case& c : cases) {
        movie.calls.clear();
        const int64_t start = platform.timers.Now();
        Demonstrate(c.character);
        EXPECT_EQ(bool(movie.Movie()), c.movie) << c.character;
        // Advancing to 600·(last+2) ms reaches the tick that hides the window.
        platform.timers.Advance(600 * (c.lastStroke + 2));
        EXPECT_FALSE(window.shown) << c.character;
        auto steps = Steps();
        ASSERT_EQ(steps.size(), 22u * (c.lastStroke + 1)) << c.character;
        EXPECT_EQ(steps.back().second.address, ClipAddress(c.lastStroke, 10));
        // The last request is step 10 of the last stroke, at 600·(last+1)+550 ms; for 坏, with last
        // stroke 7, that is 5350 ms.
        EXPECT_EQ(steps.back().first - start, 600 * (c.lastStroke + 1) + 550);
    }
}

TEST_F(StrokeDemoTest, AMissingNamesStoreGivesCountZero) {
    std::filesystem::remove(f.Abs("AppData/Common/HanZiBiHuaName.data"));
    // A separate platform, app and frame are built after the names store is removed; the count is
    // then 0, so only stroke 0 is drawn, and the tick at 1200 ms hides the window.
    HeadlessPlatform other;
    CKadoHanZiApp otherApp{f.Path()};
    CMainFrame otherFrame{otherApp, other.Services()};
    RegisterStudyModule(otherFrame);
    otherApp.CurrentWord = gbk("三");
    otherFrame.OnCommand(CommandIds::ID_SHOW_HANZI_STROKE);
    other.timers.Advance(1200);
    EXPECT_FALSE(other.strokeDemoWindow.shown);
    EXPECT_EQ(other.strokeDemoMovie.Requests().back().address, "0010");
}

TEST_F(StrokeDemoTest, StopsAfterStrokeIndex25) {
    Demonstrate("龘");
    // 600·27 ms reaches the tick after stroke index 25, which hides the window; the stroke limit,
    // not the count, ends the run at 26 strokes of 22 requests each.
    platform.timers.Advance(600 * 27);
    EXPECT_FALSE(window.shown);
    auto steps = Steps();
    ASSERT_EQ(steps.size(), 22u * 26);
    EXPECT_EQ(steps.back().second.address, "2510");
}

TEST_F(StrokeDemoTest, ANewStartBeginsAgainFromStroke0) {
    Demonstrate("三");
    platform.timers.Advance(1300);  // stroke 1 half drawn
    movie.calls.clear();
    const int64_t start = platform.timers.Now();
    // The restart stops the step timer and resets stroke_, so only the second run's four strokes
    // appear, with the first step 650 ms after the restart.
    Demonstrate("三");
    platform.timers.Advance(3000);
    auto steps = Steps();
    ASSERT_EQ(steps.size(), 22u * 4) << "no step of the interrupted stroke runs on";
    EXPECT_EQ(steps.front().second.address, "000");
    EXPECT_EQ(steps.front().first - start, 650);
}

TEST_F(StrokeDemoTest, NextNoticeIsDroppedAndFocusGoesBackToThePane) {
    app.PaneMode = 3;
    Demonstrate("三");
    app.PostNotice(3, "x", 1);
    EXPECT_FALSE(app.Notices().TakeNotice()) << "the notice right after the start is dropped";
    platform.timers.Advance(3000);
    // Focus is asked once at Start and once after each of the four strokes.
    EXPECT_EQ(platform.paneFocus.focused, std::vector<int>(5, 3)) << "at the start and after each stroke";

    platform.paneFocus.focused.clear();
    // Mode 7 is outside 1 to 6 and 9, so no focus call is made.
    app.PaneMode = 7;
    Demonstrate("三");
    platform.timers.Advance(3000);
    EXPECT_TRUE(platform.paneFocus.focused.empty()) << "pane 7 has no dialog to focus";
}

}  // namespace
}  // namespace szt
