/*
 * Tests Task::Delay under the fixture's virtual clock. A delay completes only when the loop
 * advances the clock. Code after a delay resumes on a pool thread when started there, and on the
 * main thread when awaited there. Zero, -1 and lower values follow separate rules.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "RuntimeFixture.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TaskFactory.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using DelayTest = RuntimeFixture;

// Atomic because the steps run on pool threads while the test thread reads them.
struct Walk {
    std::atomic<int> Steps{0};
    std::atomic<int> StepsOffThePool{0};
};

// Ten one-second delays in a row, each starting only when the previous one has ended.
Task TenSeconds(Walk* walk) {
    for (int i = 0; i < 10; ++i) {
        co_await Task::Delay(1000);
        walk->StepsOffThePool += ThreadPool::IsPoolThread() ? 0 : 1;
        ++walk->Steps;
    }
}

TEST_F(DelayTest, TenOneSecondDelaysEndExactlyWhenTheClockReachesTenSeconds) {
    Walk walk;
    // StartNew runs the lambda on the pool, and RunUntilIdle lets it reach its first delay. The
    // result is the coroutine's own Task, which the test then watches.
    const TaskOf<Task> started = Task::Factory().StartNew([&walk] { return TenSeconds(&walk); });
    Loop().RunUntilIdle();
    const Task inner = started.Result();

    // At 9999 ms nine delays have ended and the tenth still needs 1 ms, so the delays add up with
    // no drift.
    Loop().AdvanceClockBy(9999ms);
    EXPECT_EQ(walk.Steps, 9);
    EXPECT_FALSE(inner.IsCompleted());

    Loop().AdvanceClockBy(1ms);
    EXPECT_EQ(walk.Steps, 10);
    EXPECT_TRUE(inner.IsCompletedSuccessfully());
    EXPECT_EQ(walk.StepsOffThePool, 0);  // each step after a delay went on on a pool thread
}

TEST_F(DelayTest, NothingFiresUntilTheClockIsMoved) {
    const Task delay = Task::Delay(1);
    Loop().RunUntilIdle();
    EXPECT_FALSE(delay.IsCompleted());
    Loop().AdvanceClockBy(1ms);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

Task AfterDelayOnMain(bool* onMain) {
    co_await Task::Delay(500);
    *onMain = RunLoop::IsMainThread();
}

TEST_F(DelayTest, ADelayAwaitedOnTheMainThreadResumesThere) {
    bool onMain = false;
    const Task task = AfterDelayOnMain(&onMain);
    Loop().AdvanceClockBy(500ms);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(onMain);
}

// A zero delay is complete at once, and -1 never completes even after a day. Any value below -1
// throws.
TEST_F(DelayTest, ZeroIsCompletedMinusOneNeverCompletesBelowThatThrows) {
    EXPECT_TRUE(Task::Delay(0).IsCompletedSuccessfully());
    const Task forever = Task::Delay(-1);
    Loop().AdvanceClockBy(24h);
    EXPECT_FALSE(forever.IsCompleted());
    EXPECT_THROW(Task::Delay(-2), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Runtime::Testing
