#pragma once
// A lock for critical sections that last a few microseconds at most: it waits awake, since putting
// a thread to sleep and waking it again costs more than such a wait. Meets BasicLockable.

#include <atomic>
#include <thread>

namespace Runtime {

class SpinLock {
public:
    void lock() noexcept {
        while (held_.test_and_set(std::memory_order_acquire)) {
            // Lets a holder that lost its processor finish.
            std::this_thread::yield();
        }
    }
    void unlock() noexcept { held_.clear(std::memory_order_release); }

private:
    std::atomic_flag held_;
};

}  // namespace Runtime
