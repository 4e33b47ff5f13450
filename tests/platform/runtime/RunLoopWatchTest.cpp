// The loop's watched descriptors and signals: work that arrives outside the program's threads,
// run on the main thread between turns.

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/SignalWatcher.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime::Testing {
namespace {

// Each test gets a fresh pipe whose read end can be watched. Teardown unwatches it before closing,
// so the loop is not left holding a closed descriptor.
class RunLoopWatchTest : public RuntimeFixture {
protected:
    RunLoopWatchTest() { EXPECT_EQ(pipe(pipe_), 0); }
    ~RunLoopWatchTest() override {
        Loop().Unwatch(pipe_[0]);
        close(pipe_[0]);
        close(pipe_[1]);
    }

    // One byte on the write end makes the read end readable and wakes a loop watching it.
    void WriteByte(char byte) { ASSERT_EQ(write(pipe_[1], &byte, 1), 1); }

    int pipe_[2] = {-1, -1};
};

TEST_F(RunLoopWatchTest, AReadableDescriptorWakesTheLoopAndIsHandledOnTheMainThread) {
    std::string read;
    Loop().Watch(pipe_[0], [&] {
        char byte = 0;
        // One byte per call leaves any later byte for another call; stopping on '2' ends Run only
        // after both bytes were read.
        ASSERT_EQ(::read(pipe_[0], &byte, 1), 1);
        read += byte;
        EXPECT_TRUE(RunLoop::IsMainThread());
        if (byte == '2') {
            Loop().Stop();
        }
    });
    // Writing from a pool thread makes the wake-up come from outside while the main thread waits
    // in Run.
    ThreadPool::Instance().Post([this] {
        WriteByte('1');
        WriteByte('2');
    });
    Loop().Run();
    EXPECT_EQ(read, "12");

    // Once unwatched, a readable descriptor no longer runs the handler.
    Loop().Unwatch(pipe_[0]);
    // '3' stays unread in the pipe; the posted Stop lets Run return, and the handler must not have
    // seen it.
    WriteByte('3');
    Loop().Post([] { Loop().Stop(); });
    Loop().Run();
    EXPECT_EQ(read, "12");
}

TEST_F(RunLoopWatchTest, AHandlersExceptionGoesToTheUnhandledHandler) {
    // Unwatch and Stop come before the throw, so the loop still ends and the unread readiness does
    // not call the handler again.
    Loop().Watch(pipe_[0], [&] {
        Loop().Unwatch(pipe_[0]);
        Loop().Stop();
        throw InvalidOperationException("from a watch");
    });
    WriteByte('x');
    Loop().Run();
    ASSERT_EQ(unhandled_.size(), 1u);
    EXPECT_EQ(MessageOf(unhandled_[0]), "from a watch");
    unhandled_.clear();
}

// A second watcher over an already watched signal is refused. Both signals are delivered only when
// the main loop runs, not at the point where they arrived.
TEST(SignalWatcherTest, ASignalRunsTheHandlerOnTheMainLoopAndIsUnblockedAfter) {
    std::vector<int> received;
    {
        SignalWatcher watcher({SIGUSR1, SIGUSR2}, [&](int signal) {
            EXPECT_TRUE(RunLoop::IsMainThread());
            received.push_back(signal);
            if (signal == SIGUSR2) {
                RunLoop::Main().Stop();
            }
        });
        EXPECT_THROW(SignalWatcher({SIGUSR1}, [](int) {}), std::logic_error);
        // raise and kill both target this process; the order checked below is SIGUSR1 and then
        // SIGUSR2, whose handling stops the loop.
        ASSERT_EQ(std::raise(SIGUSR1), 0);
        ASSERT_EQ(kill(getpid(), SIGUSR2), 0);
        // Nothing runs where the signal arrived.
        EXPECT_TRUE(received.empty());
        RunLoop::Main().Run();
    }
    EXPECT_EQ(received, (std::vector<int>{SIGUSR1, SIGUSR2}));
    // With a null new set, pthread_sigmask only reads the current mask. Once the watcher is gone,
    // neither signal may still be blocked.
    sigset_t now;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &now), 0);
    EXPECT_EQ(sigismember(&now, SIGUSR1), 0);
    EXPECT_EQ(sigismember(&now, SIGUSR2), 0);
}

}  // namespace
}  // namespace Runtime::Testing
