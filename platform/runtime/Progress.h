#pragma once
// Reports progress back to the thread that created the reporter: the constructor captures that
// thread's SynchronizationContext, and every Report is posted there, never delivered
// synchronously, even on that same thread. Handlers run in report order. Without a context (a
// reporter made off the main thread) reports are delivered on the thread pool.

#include <memory>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/SynchronizationContext.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime {

template <class T>
class Progress {
public:
    Progress() : context_(SynchronizationContext::Current()) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    // Reports still queued are dropped. Destroy a reporter on the thread it belongs to.
    ~Progress() = default;

    // Any thread: queues value for ProgressChanged; never runs a handler before returning.
    void Report(T value) {
        auto deliver = [alive = std::weak_ptr<Progress*>(self_), value] {
            if (const auto self = alive.lock()) {
                (*self)->ProgressChanged.Invoke(Object(), value);
            }
        };
        if (context_ != nullptr) {
            context_->Post(std::move(deliver));
        } else {
            ThreadPool::Instance().Post(std::move(deliver));
        }
    }

    // Raised with a null sender and the reported value.
    Event<const Object&, T> ProgressChanged;

private:
    SynchronizationContext* context_;
    // Lets queued reports find out whether the reporter still exists.
    std::shared_ptr<Progress*> self_ = std::make_shared<Progress*>(this);
};

}  // namespace Runtime
