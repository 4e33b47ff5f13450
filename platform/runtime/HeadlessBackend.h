#pragma once
// The run loop's backend without any windowing system: poll() on a wake-up event and on the
// watched file descriptors (terminal input, signals turned into bytes).

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/RunLoopBackend.h"

namespace Runtime {

class HeadlessBackend final : public RunLoopBackend {
public:
    // Throws std::system_error when the wake-up event cannot be made.
    HeadlessBackend();
    ~HeadlessBackend() override;

    void WaitForWork() override;
    void Wake() override;
    void Watch(int fd, std::function<void()> onReadable) override;
    void Unwatch(int fd) override;

private:
    int wakeFd_ = -1;
    // Set by the first Wake() after a return, so that later ones skip the system call.
    std::atomic<bool> woken_{false};
    std::vector<std::pair<int, std::function<void()>>> watched_;
};

}  // namespace Runtime
