/*
 * One context, shared by the main thread, posts to the main run loop; other threads get none.
 */
#include "platform/runtime/SynchronizationContext.h"

#include "platform/runtime/RunLoop.h"

namespace Runtime {

SynchronizationContext* SynchronizationContext::Current() {
    static SynchronizationContext mainContext;
    return RunLoop::IsMainThread() ? &mainContext : nullptr;
}

void SynchronizationContext::Post(std::function<void()> action) {
    RunLoop::Main().Post(std::move(action));
}

}  // namespace Runtime
