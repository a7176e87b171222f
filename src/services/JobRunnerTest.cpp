/*
 * Tests JobRunner. The done flag must be cleared before Start returns and set once the work ends.
 * A second Start is refused while a job runs, the runner starts again after Wait, and null work
 * still sets the flag.
 */
#include "services/JobRunner.h"

#include <gtest/gtest.h>

#include <future>

namespace szt {
namespace {

TEST(JobRunner, ClearsTheFlagAtOnceAndSetsItWhenTheWorkReturns) {
    JobRunner runner;
    std::atomic<int> done{1};
    std::promise<void> release;
    auto gate = release.get_future().share();
    // The shared future keeps the worker blocked, so the running state can be checked before
    // release.
    ASSERT_TRUE(runner.Start(done, [gate] { gate.wait(); }));
    EXPECT_EQ(done.load(), 0) << "cleared before Start returns";
    EXPECT_TRUE(runner.Running());
    EXPECT_FALSE(runner.Start(done, [] {})) << "a second job is refused while the first runs";
    release.set_value();
    runner.Wait();
    EXPECT_EQ(done.load(), 1);
    EXPECT_FALSE(runner.Running());
    int ran = 0;
    ASSERT_TRUE(runner.Start(done, [&ran] { ++ran; }));
    runner.Wait();
    EXPECT_EQ(ran, 1);
}

TEST(JobRunner, AJobWithoutWorkStillSetsItsFlag) {
    JobRunner runner;
    std::atomic<int> done{0};
    ASSERT_TRUE(runner.Start(done, nullptr));
    runner.Wait();
    EXPECT_EQ(done.load(), 1);
}

}  // namespace
}  // namespace szt
