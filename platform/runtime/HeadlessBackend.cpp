#include "platform/runtime/HeadlessBackend.h"

namespace Runtime {

void HeadlessBackend::WaitForWork() {
    std::unique_lock lock(mutex_);
    wakeUp_.wait(lock, [this] { return woken_; });
    woken_ = false;
}

void HeadlessBackend::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wakeUp_.notify_one();
}

}  // namespace Runtime
