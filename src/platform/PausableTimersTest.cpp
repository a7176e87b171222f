/*
 * Drives PausableTimers over a fake host to show that a pause holds every armed timer, including
 * one set while paused. A resume restarts each with a full period, while timers killed earlier
 * stay off.
 */
#include "platform/PausableTimers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/headless/FakeTimerHost.h"

namespace szt {
namespace {

TEST(PausableTimers, APauseHoldsEveryArmedTimerAndResumeRestartsEachWithItsPeriod) {
    FakeTimerHost host;
    PausableTimers timers(host);
    std::vector<int> fired;
    host.OnTimer([&](int id) {
        fired.push_back(id);
        if (id == 2) timers.KillTimer(2);  // a one-shot
    });
    auto count = [&](int id) { return std::count(fired.begin(), fired.end(), id); };
    timers.SetTimer(1, 100);
    timers.SetTimer(2, 250);
    timers.SetTimer(3, 1000);
    timers.KillTimer(3);
    host.Advance(200);
    EXPECT_EQ(fired, (std::vector<int>{1, 1}));

    timers.Pause();
    timers.Pause();
    timers.SetTimer(4, 50);  // armed while off screen: starts with the others
    EXPECT_EQ(host.ArmedCount(), 0);
    EXPECT_TRUE(timers.IsArmed(2)) << "held, not forgotten";
    host.Advance(5000);
    EXPECT_EQ(fired.size(), 2u) << "nothing runs while paused";

    timers.Resume();
    timers.Resume();  // a second word of the same must not push the periods back
    // Counted from the resume: timer 1 fires at 100 and 200, timer 4 at 50, 100, 150 and 200, and
    // timer 2 only at 250, which the next 10 ms reach.
    host.Advance(240);
    EXPECT_EQ(count(1), 2 + 2);
    EXPECT_EQ(count(4), 4);
    EXPECT_EQ(count(2), 0) << "a full period after the resume, not what was left of it";
    host.Advance(10);
    EXPECT_EQ(count(2), 1);
    EXPECT_FALSE(timers.IsArmed(2));
    timers.Pause();
    timers.Resume();
    EXPECT_FALSE(host.IsArmed(2)) << "a timer that ended stays ended";
    EXPECT_FALSE(host.IsArmed(3));
    EXPECT_TRUE(host.IsArmed(1));
}

}  // namespace
}  // namespace szt
