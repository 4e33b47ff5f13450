#pragma once
// What a run loop waits on between turns. The headless backend polls a wake-up event and the file
// descriptors it watches; a GUI backend would wait on its windowing system's events instead,
// behind the same calls.

#include <functional>

namespace Runtime {

class RunLoopBackend {
public:
    RunLoopBackend() = default;
    RunLoopBackend(const RunLoopBackend&) = delete;
    RunLoopBackend& operator=(const RunLoopBackend&) = delete;
    virtual ~RunLoopBackend() = default;

    // Main thread: blocks until Wake() has been called since the last return (at once if it has)
    // or a watched descriptor is ready; calls the ready descriptors' handlers before returning.
    // May also return early, as on a signal.
    virtual void WaitForWork() = 0;
    // Any thread: makes the pending or the next WaitForWork return.
    virtual void Wake() = 0;
    // Main thread: calls onReadable from WaitForWork whenever fd is readable, at its end or in
    // error, until Unwatch(fd). Watching fd again replaces its handler.
    virtual void Watch(int fd, std::function<void()> onReadable) = 0;
    // Main thread: stops watching fd; nothing happens when it is not watched.
    virtual void Unwatch(int fd) = 0;
};

}  // namespace Runtime
