/*
 * Drives the main run loop under the fixture's virtual clock and collecting exception handler.
 * Pump runs only what was queued when it began. RunUntilIdle keeps going until the pool is idle
 * and no work has come back to the loop, so work may hop between pool threads and the main thread.
 * AdvanceClockBy moves the virtual clock and fires timers as their times pass, and Stop ends Run
 * even from another thread. Exceptions escaping posted work, on the main thread or in the pool, go
 * to the loop's handler; with none set, they print and exit with status 1.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/RunLoop.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using RunLoopTest = RuntimeFixture;

// 'c' is posted while 'a' runs, so this Pump runs two items and leaves 'c' for the next turn.
TEST_F(RunLoopTest, PumpRunsWhatWasPostedBeforeItInOrder) {
    std::vector<std::string> log;
    Loop().Post([&] {
        log.push_back("a");
        Loop().Post([&] { log.push_back("c"); });
    });
    Loop().Post([&] { log.push_back("b"); });

    EXPECT_EQ(Loop().Pump(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Loop().RunUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// offMain is atomic because pool threads add to it at once; onMain is a plain int since the checks
// say only the main thread updates it.
TEST_F(RunLoopTest, PostsFromPoolThreadsRunOnTheMainThread) {
    constexpr int kPosts = 64;
    std::atomic<int> offMain{0};
    int onMain = 0;
    for (int i = 0; i < kPosts; ++i) {
        ThreadPool::Instance().Post([&] {
            offMain += RunLoop::IsMainThread() ? 0 : 1;
            Loop().Post([&] { onMain += RunLoop::IsMainThread() ? 1 : 0; });
        });
    }
    Loop().RunUntilIdle();
    EXPECT_EQ(offMain, kPosts);
    EXPECT_EQ(onMain, kPosts);
}

TEST_F(RunLoopTest, RunUntilIdleWaitsForPoolWorkThatPostsBackLater) {
    std::vector<int> hops;
    // main -> pool -> pool -> main -> pool -> main: idle only at the very end.
    Loop().Post([&] {
        hops.push_back(1);
        ThreadPool::Instance().Post([&] {
            ThreadPool::Instance().Post([&] {
                Loop().Post([&] {
                    hops.push_back(2);
                    ThreadPool::Instance().Post([&] { Loop().Post([&] { hops.push_back(3); }); });
                });
            });
        });
    });
    // Returning when the loop's queue first empties would miss the hop still in the pool that
    // posts 2 and, later, 3.
    Loop().RunUntilIdle();
    EXPECT_EQ(hops, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ThreadPool::Instance().IsIdle());
}

// Timers due at the same time fire in posting order. A timer added by a firing one fires in the
// same advance if it falls due within it. While each timer fires, the clock reads that timer's due
// time.
TEST_F(RunLoopTest, AdvanceClockFiresTimersInTimeOrderIncludingOnesAddedOnTheWay) {
    std::vector<std::pair<std::string, Clock::Duration>> fired;
    const auto at = [&](std::string name) {
        return [&, name] { fired.emplace_back(name, clock_->SteadyNow().time_since_epoch()); };
    };
    Loop().PostDelayed(at("200"), 200ms);
    Loop().PostDelayed(
        [&] {
            at("100")();
            Loop().PostDelayed(at("150"), 50ms);
        },
        100ms);
    Loop().PostDelayed(at("200 second"), 200ms);

    // 199 ms fires the 100 ms timer and the 150 ms one it adds, but neither 200 ms timer; one more
    // millisecond fires both in posting order.
    Loop().AdvanceClockBy(199ms);
    ASSERT_EQ(fired.size(), 2u);
    Loop().AdvanceClockBy(1ms);

    const std::vector<std::pair<std::string, Clock::Duration>> expected{
        {"100", 100ms}, {"150", 150ms}, {"200", 200ms}, {"200 second", 200ms}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock_->SteadyNow().time_since_epoch(), 200ms);
}

// With no current clock there is nothing to advance, so it throws. The fixture's clock is set back
// before the negative step is checked and before the destructor runs.
TEST_F(RunLoopTest, AdvanceClockNeedsAVirtualClock) {
    Clock::SetCurrent(nullptr);
    EXPECT_THROW(Loop().AdvanceClockBy(1ms), InvalidOperationException);
    Clock::SetCurrent(clock_);
    EXPECT_THROW(Loop().AdvanceClockBy(-1ms), ArgumentOutOfRangeException);
}

// The pool item posts and then calls Stop, so Run may return before the posted item runs;
// RunUntilIdle afterwards makes sure it has.
TEST_F(RunLoopTest, RunReturnsAfterStopFromAnotherThread) {
    bool ran = false;
    ThreadPool::Instance().Post([&] {
        Loop().Post([&] { ran = true; });
        Loop().Stop();
    });
    Loop().Run();
    Loop().RunUntilIdle();
    EXPECT_TRUE(ran);
}

// A Stop with no Run in progress is kept and ends the next Run, which would otherwise wait with
// nothing to do.
TEST_F(RunLoopTest, AStopBeforeRunEndsTheNextRunAtOnce) {
    Loop().Stop();
    Loop().Run();
    SUCCEED();
}

// The throwing item does not cancel the rest of the queue: the next item still runs in the same
// RunUntilIdle.
TEST_F(RunLoopTest, AnEscapingExceptionReachesTheHandlerAndTheLoopGoesOn) {
    bool after = false;
    Loop().Post([] { throw ArgumentException("first"); });
    Loop().Post([&] { after = true; });
    Loop().RunUntilIdle();
    ASSERT_EQ(unhandled_.size(), 1u);
    EXPECT_EQ(MessageOf(unhandled_[0]), "first");
    EXPECT_TRUE(after);
}

// The exception thrown on a pool thread is carried back and handed to the main loop's handler.
TEST_F(RunLoopTest, PoolWorkThatThrowsIsRaisedOnTheMainLoop) {
    ThreadPool::Instance().Post([] { throw IOException("disk"); });
    Loop().RunUntilIdle();
    ASSERT_EQ(unhandled_.size(), 1u);
    EXPECT_EQ(MessageOf(unhandled_[0]), "disk");
}

using RunLoopDeathTest = RuntimeFixture;

TEST_F(RunLoopDeathTest, TheDefaultHandlerPrintsTheExceptionAndExitsWithStatusOne) {
    // Threadsafe style runs each death statement in a freshly started copy of the test program
    // instead of a plain fork, which matters once pool threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto raise = [](std::function<void()> thrower) {
        // A null handler restores the default one, which prints and exits. This runs only in the
        // child, so the fixture's collecting handler stays in place here.
        RunLoop::Main().SetUnhandledExceptionHandler(nullptr);
        RunLoop::Main().Post(std::move(thrower));
        RunLoop::Main().RunUntilIdle();
    };
    EXPECT_EXIT(raise([] { throw ArgumentException("bad value"); }), ::testing::ExitedWithCode(1),
                "^Unhandled exception: System\\.ArgumentException: bad value\n$");
    // A standard exception is printed under the name std::exception, whatever its own type.
    EXPECT_EXIT(raise([] { throw std::runtime_error("plain"); }), ::testing::ExitedWithCode(1),
                "^Unhandled exception: std::exception: plain\n$");
}

}  // namespace
}  // namespace Runtime::Testing
