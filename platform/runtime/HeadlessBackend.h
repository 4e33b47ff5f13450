#pragma once
// The run loop's backend without any windowing system: a wake flag and a condition variable.

#include <condition_variable>
#include <mutex>

#include "platform/runtime/RunLoopBackend.h"

namespace Runtime {

class HeadlessBackend final : public RunLoopBackend {
public:
    void WaitForWork() override;
    void Wake() override;

private:
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool woken_ = false;
};

}  // namespace Runtime
