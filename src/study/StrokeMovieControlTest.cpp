/*
 * Drives StrokeMovieControl and StrokeAnimation against a headless host that decodes requests back
 * into MovieRequest values. It checks the reset's order and colours, the choice of the timed
 * request, and loading through the blank movie. It also checks a stroke animation under late,
 * early and stopped timers.
 */
#include "study/StrokeMovieControl.h"

#include "study/StrokeAnimation.h"

#include <filesystem>

#include "study/StudyFixture.h"

namespace szt {
namespace {

using StrokeMovieControlTest = StudyFixture;

TEST_F(StrokeMovieControlTest, ResetCoversStrokes00To20SegmentThenGap) {
    struct Case {
        StrokeResetStyle style;
        MovieColor segment, gap;
    } cases[] = {
        {StrokeResetStyle::Grey, {160, 160, 160, 255}, {160, 160, 160, 255}},
        {StrokeResetStyle::Clear, {204, 204, 204, 0}, {255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        HeadlessMovieHost host;
        StrokeMovieControl(host, app).ResetStrokeColors(c.style);
        auto requests = host.Requests();
        ASSERT_EQ(requests.size(), 420u);
        for (size_t i = 0; i < requests.size(); i += 2) {
            // Each stroke takes 20 requests and each address two, so i / 20 is the stroke and i /
            // 2 % 10 the segment. For example, request 42 is the segment request on stroke 2,
            // segment 1.
            const std::string address = ClipAddress(int(i / 20), int(i / 2 % 10));
            EXPECT_EQ(requests[i], (MovieRequest{MovieFunction::SetMovieColor, address, c.segment, 0}));
            EXPECT_EQ(requests[i + 1], (MovieRequest{MovieFunction::SetGapColor, address, c.gap, 0}));
        }
        EXPECT_EQ(requests.back().address, "209");
    }
}

TEST_F(StrokeMovieControlTest, AnIntervalMakesTheTimedRequest) {
    HeadlessMovieHost host;
    StrokeMovieControl movie(host, app);
    movie.ColorStrokeSegment("1003", {207, 207, 207, 255}, 0);
    // An interval of 0 stays untimed, while 300 selects the timed function and is kept in the
    // request.
    movie.ColorStrokeSegment("012", {1, 2, 3, 4}, 300);
    auto requests = host.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].function, MovieFunction::SetMovieColor);
    EXPECT_EQ(requests[1], (MovieRequest{MovieFunction::SetMovieColorWithTimer, "012", {1, 2, 3, 4}, 300}));
}

TEST_F(StrokeMovieControlTest, LoadingGoesThroughTheBlankMovie) {
    HeadlessMovieHost host;
    StrokeMovieControl movie(host, app);
    const std::string path = app.Paths().Get(PathId::TempMovie);
    EXPECT_TRUE(movie.LoadCharacterMovie(gbk("三"), path));
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[0].loadPath, app.Paths().Get(PathId::BlankMovie));
    EXPECT_EQ(host.calls[1].loadPath, path);
    ASSERT_TRUE(host.Movie());
    EXPECT_EQ(host.Movie()->strokes.size(), 3u);

    // Without a movie, or with a damaged one, the host is left empty, never showing the
    // character before.
    for (const char* character : {"口", "坏"}) {
        // The store's movie for 坏 is cut to its first 300 bytes, so extraction succeeds and
        // returns true, but the host ends up with no movie. 口 has names and no movie, so it
        // returns false.
        EXPECT_EQ(movie.LoadCharacterMovie(gbk(character), path), std::string(character) == "坏") << character;
        EXPECT_FALSE(host.Movie()) << character;
    }
}

TEST_F(StrokeMovieControlTest, ALateTimerNeverLeavesAStrokeHalfDrawn) {
    HeadlessMovieHost host;
    StrokeMovieControl movie(host, app);
    FakeTimerHost timers;
    StrokeAnimation steps(timers, movie, 7);
    timers.OnTimer([&](int) { steps.OnStepTimer(); });
    int finished = 0;
    steps.AnimateStroke(0, {1, 2, 3, 255}, 50, [&] { ++finished; });
    // At 50 ms a step, 150 ms gives three steps, or six requests. The next AnimateStroke then
    // sends stroke 0's other eight steps, sixteen more, for 22 in all, ending on the gap for step
    // 10 at "0010".
    timers.Advance(150);  // three steps, then the next stroke comes early
    steps.AnimateStroke(1, {1, 2, 3, 255}, 50);
    auto requests = host.Requests();
    ASSERT_EQ(requests.size(), 22u) << "stroke 0 drawn to its end at once";
    EXPECT_EQ(requests[21], (MovieRequest{MovieFunction::SetGapColor, "0010", {1, 2, 3, 255}, 0}));
    EXPECT_EQ(finished, 1);
    // Stroke 1 then runs its eleven steps on the timer, adding 22 requests, and the timer is
    // killed after the last step.
    timers.Advance(1000);
    EXPECT_EQ(host.Requests().size(), 44u);
    EXPECT_FALSE(timers.IsArmed(7));

    // A stroke dropped for a reset stays where it was.
    steps.AnimateStroke(2, {1, 2, 3, 255}, 50);
    // Two steps, four requests, go out before Stop. Stroke 3 then starts without completing stroke
    // 2 and adds only its own 22.
    timers.Advance(100);
    steps.Stop();
    steps.AnimateStroke(3, {1, 2, 3, 255}, 50);
    timers.Advance(1000);
    EXPECT_EQ(host.Requests().size(), 44u + 4u + 22u);
}

}  // namespace
}  // namespace szt
