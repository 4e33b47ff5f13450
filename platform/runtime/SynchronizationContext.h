#pragma once
// Where work that belongs to a thread is sent back to. Only the main thread has one (its run
// loop); awaiting on the main thread and Progress reports come back through it.

#include <functional>

namespace Runtime {

class SynchronizationContext {
public:
    SynchronizationContext() = default;
    SynchronizationContext(const SynchronizationContext&) = delete;
    SynchronizationContext& operator=(const SynchronizationContext&) = delete;

    // The main thread's context on the main thread; nullptr on every other thread.
    static SynchronizationContext* Current();

    // Any thread: runs action later on the context's thread, never before returning.
    void Post(std::function<void()> action);
};

}  // namespace Runtime
