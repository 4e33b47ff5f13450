/*
 * Tests Task, TaskOf, TaskCompletionSource, the task factory and AsyncVoid as coroutines on the
 * main run loop. A coroutine runs at once until it awaits an incomplete task. Its resumption is
 * then posted to the main loop, even when the task completes on a pool thread, so it runs only in
 * a later RunUntilIdle. Failures are stored and rethrown at the await, cancellation is its own
 * state, and AsyncVoid sends failures to the loop's handler. A frame count shows that finished
 * coroutines free their frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/AsyncVoid.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TaskCompletionSource.h"
#include "platform/runtime/TaskFactory.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using TaskTest = RuntimeFixture;
using Log = std::vector<std::string>;

// Coroutines take what they use as parameters: a lambda's captures would not live in the frame.

std::string Where() {
    return RunLoop::IsMainThread() ? "main" : "other";
}

// Logging the thread before and after the await shows whether the second half ran at once or
// later, and where.
Task AwaitAndLog(Task awaited, Log* log) {
    log->push_back("before on " + Where());
    co_await awaited;
    log->push_back("after on " + Where());
}

// The throw comes before any suspension, yet the caller gets a faulted task instead of the
// exception.
Task Throws() {
    throw InvalidOperationException("boom");
    co_return;
}

Task ThrowsCancellation() {
    throw OperationCanceledException();
    co_return;
}

// The result is the rethrown exception's type name and message, or "no failure" when the await
// returns normally.
TaskOf<std::string> MessageAtAwait(Task awaited) {
    try {
        co_await awaited;
    } catch (const Exception& exception) {
        co_return std::string(exception.TypeName()) + ": " + exception.Message();
    }
    co_return "no failure";
}

TaskOf<int> Twice(TaskOf<int> awaited) {
    co_return 2 * co_await awaited;
}

TEST_F(TaskTest, AwaitingACompletedTaskGoesOnAtOnce) {
    Log log;
    const Task task = AwaitAndLog(Task::CompletedTask(), &log);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"before on main", "after on main"}));
    // FromResult is already complete, so Twice finishes without suspending and Result gives 2 * 21
    // = 42.
    EXPECT_EQ(Twice(TaskOf<int>::FromResult(21)).Result(), 42);
}

TEST_F(TaskTest, AnIncompleteTaskAwaitedOnTheMainThreadResumesThereThroughThePost) {
    TaskCompletionSource<> source;
    Log log;
    const Task task = AwaitAndLog(source.Task(), &log);
    source.SetResult();
    EXPECT_EQ(log, (Log{"before on main"}));  // posted, not run inside SetResult
    EXPECT_FALSE(task.IsCompleted());

    // Running the loop executes the posted resumption, which logs and then completes the task.
    Loop().RunUntilIdle();
    EXPECT_EQ(log, (Log{"before on main", "after on main"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, CompletionOnAPoolThreadStillResumesAMainThreadAwaiterOnTheMainThread) {
    TaskCompletionSource<> source;
    Log log;
    const Task task = AwaitAndLog(source.Task(), &log);
    // The lambda holds a copy of the source; copies share one task, as a later test shows.
    ThreadPool::Instance().Post([source]() mutable { source.SetResult(); });
    Loop().RunUntilIdle();
    EXPECT_EQ(log, (Log{"before on main", "after on main"}));
}

// Throws never suspends, so the task is already faulted when the call returns.
TEST_F(TaskTest, AFailureIsStoredAndRethrownWhereTheTaskIsAwaited) {
    const Task failed = Throws();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(failed.Exception());
    EXPECT_EQ(MessageAtAwait(failed).Result(), "System.InvalidOperationException: boom");

    TaskCompletionSource<> source;
    const TaskOf<std::string> later = MessageAtAwait(source.Task());
    // A fault set later reaches the awaiter through the posted resumption, so the result is ready
    // only after the loop runs.
    source.SetException(std::make_exception_ptr(IOException("late")));
    Loop().RunUntilIdle();
    EXPECT_EQ(later.Result(), "System.IO.IOException: late");
}

// Both routes end canceled rather than faulted, with no stored Exception. Awaiting still throws,
// with a type and message that depend on the route.
TEST_F(TaskTest, CancellationIsNotAFault) {
    struct Case {
        const char* name;
        Task task;
        const char* awaited;
    };
    const std::vector<Case> cases{
        {"FromCanceled", Task::FromCanceled(),
         "System.Threading.Tasks.TaskCanceledException: A task was canceled."},
        {"thrown", ThrowsCancellation(),
         "System.OperationCanceledException: The operation was canceled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.task.IsCanceled());
        EXPECT_FALSE(c.task.IsFaulted());
        EXPECT_FALSE(c.task.Exception());
        EXPECT_EQ(MessageAtAwait(c.task).Result(), c.awaited);
    }
}

TEST_F(TaskTest, StatusQueriesOfFinishedTasks) {
    EXPECT_TRUE(Task::CompletedTask().IsCompletedSuccessfully());
    const Task failed = Task::FromException(std::make_exception_ptr(FormatException()));
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCompletedSuccessfully());
    // A fault needs an exception, so a null pointer is refused.
    EXPECT_THROW(Task::FromException(nullptr), ArgumentNullException);
}

// A default Task refers to no task: querying it throws NullReferenceException, and awaiting it
// raises the same inside the coroutine.
TEST_F(TaskTest, ANullTaskThrowsNullReference) {
    const Task none;
    EXPECT_THROW((void)none.IsCompleted(), NullReferenceException);
    EXPECT_EQ(
        MessageAtAwait(Task()).Result(),
        "System.NullReferenceException: Object reference not set to an instance of an object.");
}

// Result on an incomplete task throws at once instead of blocking; after SetResult it returns the
// value.
TEST_F(TaskTest, ResultNeverWaits) {
    TaskCompletionSource<int> source;
    const TaskOf<int> task = source.Task();
    EXPECT_THROW((void)task.Result(), InvalidOperationException);
    source.SetResult(7);
    EXPECT_EQ(task.Result(), 7);
}

// The first TrySetResult wins. Later Try calls return false, Set calls throw, and the copy sees
// the value 1 as well.
TEST_F(TaskTest, ASourceCompletesItsTaskOnce) {
    TaskCompletionSource<int> source;
    const TaskCompletionSource<int> copy = source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(3), InvalidOperationException);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(IOException())),
                 InvalidOperationException);
    EXPECT_EQ(copy.Task().Result(), 1);
}

Task WaitsOn(Task inner) {
    co_await inner;
}

// The outer TaskOf<Task> completes once the body has returned its inner task, not when that inner
// task completes.
TEST_F(TaskTest, StartNewCompletesWhenTheBodyHasReturnedItsTask) {
    TaskCompletionSource<> gate;
    bool bodyOnPool = false;
    // gate is captured by value for the pool thread; bodyOnPool is read only after RunUntilIdle
    // has waited for the pool.
    const TaskOf<Task> started = Task::Factory().StartNew([gate, &bodyOnPool] {
        bodyOnPool = ThreadPool::IsPoolThread();
        return WaitsOn(gate.Task());
    });
    Loop().RunUntilIdle();
    ASSERT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_TRUE(bodyOnPool);
    const Task inner = started.Result();
    EXPECT_FALSE(inner.IsCompleted());

    gate.SetResult();
    Loop().RunUntilIdle();
    EXPECT_TRUE(inner.IsCompletedSuccessfully());
}

TEST_F(TaskTest, StartNewFaultsWithWhatTheBodyThrows) {
    // The body throws instead of returning a task, so the outer task faults with that exception.
    const TaskOf<Task> started =
        Task::Factory().StartNew([]() -> Task { throw ArgumentException("no body"); });
    Loop().RunUntilIdle();
    EXPECT_TRUE(started.IsFaulted());
    EXPECT_EQ(MessageAtAwait(started).Result(), "System.ArgumentException: no body");
}

// AsyncVoid has no task to hold a failure, so the exception is passed to the main loop's handler
// when the loop next runs.
AsyncVoid ThrowsAtOnce(Log* log) {
    log->push_back("started");
    throw ArgumentException("early");
    co_return;
}

AsyncVoid ThrowsAfterAwait(Task awaited) {
    co_await awaited;
    throw ArgumentException("late");
}

TEST_F(TaskTest, AsyncVoidRunsEagerlyAndSendsItsFailureToTheMainLoop) {
    Log log;
    ThrowsAtOnce(&log);
    EXPECT_EQ(log, (Log{"started"}));
    EXPECT_TRUE(unhandled_.empty());  // not raised inside the caller
    Loop().RunUntilIdle();
    ASSERT_EQ(unhandled_.size(), 1u);
    EXPECT_EQ(MessageOf(unhandled_[0]), "early");

    TaskCompletionSource<> source;
    ThrowsAfterAwait(source.Task());
    // The failure after the await comes from the posted resumption and reaches the handler in this
    // RunUntilIdle.
    source.SetResult();
    Loop().RunUntilIdle();
    ASSERT_EQ(unhandled_.size(), 2u);
    EXPECT_EQ(MessageOf(unhandled_[1]), "late");
}

// Twice holds one frame while suspended. Once it, the AsyncVoid thrower and the discarded faulted
// task have all finished and the loop has run, the count must be back where it started.
TEST_F(TaskTest, FinishedCoroutinesFreeTheirFrames) {
    const std::size_t before = Detail::CoroutineFrame::LiveCount();
    TaskCompletionSource<int> source;
    {
        const TaskOf<int> doubled = Twice(source.Task());
        EXPECT_EQ(Detail::CoroutineFrame::LiveCount(), before + 1);
        source.SetResult(4);
        Loop().RunUntilIdle();
        EXPECT_EQ(doubled.Result(), 8);
    }
    Log log;
    ThrowsAtOnce(&log);
    (void)Throws();
    Loop().RunUntilIdle();
    unhandled_.clear();
    EXPECT_EQ(Detail::CoroutineFrame::LiveCount(), before);
}

TEST_F(TaskTest, ATaskThatNeverCompletesLeavesItsAwaiterWaiting) {
    // Left suspended on purpose: the process must still end cleanly.
    Log log;
    // The source is a temporary, so nothing can ever complete its task; the awaiter stays
    // suspended after its first log entry.
    const Task waiting = AwaitAndLog(TaskCompletionSource<>().Task(), &log);
    Loop().RunUntilIdle();
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace Runtime::Testing
