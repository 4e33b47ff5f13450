#pragma once
// What a run loop waits on between turns. The headless backend waits on a condition variable; a
// GUI backend would wait on its windowing system's events instead, behind the same two calls.

namespace Runtime {

class RunLoopBackend {
public:
    RunLoopBackend() = default;
    RunLoopBackend(const RunLoopBackend&) = delete;
    RunLoopBackend& operator=(const RunLoopBackend&) = delete;
    virtual ~RunLoopBackend() = default;

    // Main thread: blocks until Wake() has been called since the last return (at once if it has).
    virtual void WaitForWork() = 0;
    // Any thread: makes the pending or the next WaitForWork return.
    virtual void Wake() = 0;
};

}  // namespace Runtime
