#pragma once
// Threads the runtime starts for its own work (pool workers, the timer thread) take no
// asynchronous signal, so the kernel hands Ctrl-Z, fg or an interrupt to the main thread, whose
// loop handles them. A worker waiting for long would otherwise be a poor place for one: under
// ThreadSanitizer a signal that lands there waits for the worker's next call into the runtime.

#include <functional>
#include <thread>

namespace Runtime {

// Starts body on a new thread whose signal mask blocks every signal but those a fault raises on
// the faulting thread itself. The caller's mask is unchanged. Throws what std::thread throws.
std::thread StartWorkerThread(std::function<void()> body);

}  // namespace Runtime
