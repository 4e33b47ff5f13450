// The runtime's own threads leave asynchronous signals to the main thread, whose loop handles
// them; faults stay deliverable where they happen.

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <functional>
#include <future>

#include "platform/runtime/Clock.h"
#include "platform/runtime/ThreadPool.h"
#include "platform/runtime/TimerQueue.h"
#include "platform/runtime/WorkerThread.h"

namespace Runtime::Testing {
namespace {

sigset_t CurrentMask() {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return mask;
}

// The mask of whatever thread start runs its callback on.
sigset_t MaskWhere(const std::function<void(std::function<void()>)>& start) {
    std::promise<sigset_t> seen;
    start([&] { seen.set_value(CurrentMask()); });
    return seen.get_future().get();
}

void ExpectWorkerMask(const sigset_t& mask, const char* where) {
    for (const int signal : {SIGINT, SIGTERM, SIGTSTP, SIGCONT, SIGWINCH, SIGUSR1, SIGCHLD}) {
        EXPECT_EQ(sigismember(&mask, signal), 1) << where << ": signal " << signal << " open";
    }
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        EXPECT_EQ(sigismember(&mask, fault), 0) << where << ": fault " << fault << " blocked";
    }
}

TEST(WorkerThreadTest, PoolWorkersAndTheTimerThreadTakeNoAsynchronousSignal) {
    ThreadPool pool(2, nullptr);
    TimerQueue timers;
    const sigset_t before = CurrentMask();

    ExpectWorkerMask(MaskWhere([](auto body) { StartWorkerThread(std::move(body)).join(); }),
                     "a worker thread");
    ExpectWorkerMask(MaskWhere([&](auto body) { pool.Post(std::move(body)); }), "a pool worker");
    ExpectWorkerMask(MaskWhere([&](auto body) {
                         timers.Schedule(Clock::Current()->SteadyNow(), std::move(body));
                     }),
                     "the timer thread");

    // The thread that started them keeps its own mask.
    const sigset_t after = CurrentMask();
    for (int signal = 1; signal < NSIG; ++signal) {
        EXPECT_EQ(sigismember(&after, signal), sigismember(&before, signal)) << signal;
    }
}

}  // namespace
}  // namespace Runtime::Testing
