#include "platform/runtime/ThreadPool.h"

#include "platform/runtime/RunLoop.h"
#include "platform/runtime/Services.h"

namespace Runtime {
namespace {

thread_local bool onPoolThread = false;

}  // namespace

ThreadPool::ThreadPool(std::size_t threadCount, std::function<void()> onIdle)
    : onIdle_(std::move(onIdle)) {
    workers_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        busy_ -= queue_.size();
        queue_.clear();
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

ThreadPool& ThreadPool::Instance() {
    return Detail::ProcessServices().Pool;
}

bool ThreadPool::IsPoolThread() {
    return onPoolThread;
}

void ThreadPool::Post(Work work) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        queue_.push_back(std::move(work));
        ++busy_;
    }
    workAvailable_.notify_one();
}

bool ThreadPool::IsIdle() const {
    std::lock_guard lock(mutex_);
    return busy_ == 0;
}

void ThreadPool::WorkerLoop() {
    onPoolThread = true;
    for (;;) {
        Work work;
        {
            std::unique_lock lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            work();
        } catch (...) {
            RunLoop::Main().Post(
                [error = std::current_exception()] { std::rethrow_exception(error); });
        }
        work = nullptr;  // release what it captured before counting it done
        bool idle = false;
        {
            std::lock_guard lock(mutex_);
            idle = --busy_ == 0;
        }
        if (idle && onIdle_) {
            onIdle_();
        }
    }
}

}  // namespace Runtime
