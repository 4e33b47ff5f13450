#pragma once
// Reports progress back to the thread that created the reporter: the constructor captures that
// thread's SynchronizationContext, and every Report is posted there, never delivered
// synchronously, even on that same thread. Handlers run in report order. Without a context (a
// reporter made off the main thread) reports are delivered on the thread pool.

#include <memory>
#include <mutex>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/SynchronizationContext.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime {

template <class T>
class Progress {
public:
    Progress() : context_(SynchronizationContext::Current()), link_(std::make_shared<Link>()) {
        link_->Owner = this;
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    // Reports still queued are dropped. Any thread; waits for a delivery that is under way.
    ~Progress() {
        std::lock_guard lock(link_->Mutex);
        link_->Owner = nullptr;
    }

    // Any thread: queues value for ProgressChanged; never runs a handler before returning.
    void Report(T value) {
        auto deliver = [link = link_, value] {
            std::lock_guard lock(link->Mutex);
            if (link->Owner != nullptr) {
                link->Owner->ProgressChanged.Invoke(Object(), value);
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
    // Lets queued reports find out whether the reporter still exists. Recursive, so that a
    // handler may destroy the reporter it is called by.
    struct Link {
        std::recursive_mutex Mutex;
        Progress* Owner = nullptr;
    };

    SynchronizationContext* context_;
    std::shared_ptr<Link> link_;
};

}  // namespace Runtime
