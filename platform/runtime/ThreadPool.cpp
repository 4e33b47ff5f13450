#include "platform/runtime/ThreadPool.h"

#include <chrono>

#include "platform/runtime/RunLoop.h"
#include "platform/runtime/Services.h"

namespace Runtime {
namespace {

thread_local bool onPoolThread = false;

// How long a worker that ran dry stays awake looking for more before it sleeps. Waking a sleeping
// worker costs the poster a system call and another processor's wake-up, more than a short task
// itself; posts come in bursts (a page starting its routine, a chain of continuations), and a
// worker still looking takes the next one at no such cost. Real time, not the program's clock: it
// is about processor time, which a virtual clock does not move.
constexpr std::chrono::microseconds LookFor{50};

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
        queued_.store(0, std::memory_order_relaxed);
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
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        queue_.push_back(std::move(work));
        queued_.store(queue_.size(), std::memory_order_release);
        ++busy_;
        // The looking worker takes the first item; only more than that needs a sleeper.
        wake = queue_.size() > (looking_ ? 1U : 0U);
    }
    if (wake) {
        workAvailable_.notify_one();
    }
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
            // One worker looks while the others sleep. Post counts on it for what comes while it
            // looks, so it checks the queue again under the lock before it sleeps.
            if (queue_.empty() && !stopping_ && !looking_) {
                looking_ = true;
                lock.unlock();
                LookForWorkAWhile();
                lock.lock();
                looking_ = false;
            }
            workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            work = std::move(queue_.front());
            queue_.pop_front();
            queued_.store(queue_.size(), std::memory_order_relaxed);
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

void ThreadPool::LookForWorkAWhile() const {
    const auto until = std::chrono::steady_clock::now() + LookFor;
    while (queued_.load(std::memory_order_acquire) == 0 &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
}

}  // namespace Runtime
