#pragma once
// The main thread's run loop: runs posted actions in order and the timers' posts, until stopped.
// Tests and the scripted driver run it until idle and move a virtual clock by hand instead.

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtime/Clock.h"
#include "platform/runtime/RunLoopBackend.h"

namespace Runtime {

class RunLoop {
public:
    using Action = std::function<void()>;
    using UnhandledExceptionHandler = std::function<void(std::exception_ptr)>;

    RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // The loop of the main thread (the thread that ran the program's static initialisation).
    static RunLoop& Main();
    static bool IsMainThread();

    // Any thread: queues action to run on the main thread after everything posted before it.
    void Post(Action action);
    // Any thread: posts action once delay has passed on the current clock.
    void PostDelayed(Action action, Clock::Duration delay);

    // Main thread: runs until Stop(); a Stop() that came before Run() ends the next Run() at once.
    void Run();
    // Any thread: makes Run() return after the action that is running.
    void Stop();
    // Main thread: fires due timers and runs the actions posted so far, without waiting.
    // Returns how many actions ran.
    std::size_t Pump();
    // Main thread: runs posted actions and due timers until none are left and the thread pool has
    // nothing queued or running (its work may post back here). Timers not yet due are not work.
    void RunUntilIdle();
    // Main thread: moves the current VirtualClock forward by duration, stopping at every timer due
    // on the way, in time order, and running until idle after each. Throws
    // InvalidOperationException when the current clock is not virtual, and
    // ArgumentOutOfRangeException, moving nothing, for a negative duration or one beyond the
    // clock's Remaining().
    void AdvanceClockBy(Clock::Duration duration);

    // Called on the main thread with any exception that escapes a posted action. The default
    // prints "Unhandled exception: <type>: <message>" to stderr and ends the process with status
    // 1. Returns the handler it replaces; nullptr restores the default.
    UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);
    // Replaces how the loop waits (for a GUI); call before the loop runs.
    void SetBackend(std::unique_ptr<RunLoopBackend> backend);
    // Any thread: wakes a waiting loop so it looks for work again.
    void Wake();
    // Main thread: runs onReadable on the main thread, between the loop's turns, whenever fd is
    // readable (at its end or in error too), until Unwatch(fd). An exception that escapes it goes
    // to the unhandled-exception handler, as a posted action's does.
    void Watch(int fd, Action onReadable);
    // Main thread: stops watching fd.
    void Unwatch(int fd);

private:
    bool HasPosted();
    void RunAction(const Action& action);

    std::mutex mutex_;
    std::deque<Action> posted_;
    std::unique_ptr<RunLoopBackend> backend_;
    UnhandledExceptionHandler unhandled_;
    std::atomic<bool> stopRequested_{false};
};

}  // namespace Runtime
