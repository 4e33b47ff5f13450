#pragma once
// A lock for critical sections that last a few microseconds at most: it waits awake, since putting
// a thread to sleep and waking it again costs more than such a wait. Meets BasicLockable.

#include <atomic>
#include <thread>

namespace Runtime {

class SpinLock {
public:
    // lock and unlock keep the standard's names, so the standard's lock holders take a SpinLock.
    void lock() noexcept {  // NOLINT(readability-identifier-naming)
        int spins = 0;
        while (held_.exchange(true, std::memory_order_acquire)) {
            // Waiters only read until the lock looks free, so they do not pull its cache line
            // away from the holder on every try.
            while (held_.load(std::memory_order_relaxed)) {
                if (++spins < SpinsBeforeYield) {
                    Relax();
                } else {
                    // The holder has been this long, so it has likely lost its processor: let it
                    // finish.
                    std::this_thread::yield();
                }
            }
        }
    }
    void unlock() noexcept {  // NOLINT(readability-identifier-naming)
        held_.store(false, std::memory_order_release);
    }

    // What a loop that waits awake does between two looks: tells the processor that it spins,
    // which spares the core's other thread and the memory bus.
    static void Relax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

private:
    // About a microsecond of pauses: longer than any section this lock guards.
    static constexpr int SpinsBeforeYield = 64;

    std::atomic<bool> held_{false};
};

}  // namespace Runtime
