#pragma once
// A fixed set of worker threads that run started tasks and the steps of coroutines resumed off
// the main thread; one worker that runs dry stays awake a moment before it sleeps, so that a
// burst of posts needs no wake-ups. Destruction drops work not yet started and joins the workers.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Runtime {

class ThreadPool {
public:
    using Work = std::function<void()>;

    // onIdle runs on a worker each time the pool runs out of queued and running work.
    ThreadPool(std::size_t threadCount, std::function<void()> onIdle);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

    // The process-wide pool: hardware concurrency clamped to 2..8 threads.
    static ThreadPool& Instance();
    // True on a worker of any pool.
    static bool IsPoolThread();

    // Any thread: queues work. An exception escaping it is raised on the main run loop.
    void Post(Work work);
    // True when nothing is queued or running.
    bool IsIdle() const;
    std::size_t ThreadCount() const { return workers_.size(); }

private:
    void WorkerLoop();
    void LookForWorkAWhile() const;

    mutable std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::deque<Work> queue_;
    std::atomic<std::size_t> queued_{0};  // queue_.size(), for a worker looking without the lock
    std::size_t busy_ = 0;                // queued plus running
    bool looking_ = false;                // a worker is in LookForWorkAWhile
    bool stopping_ = false;
    std::function<void()> onIdle_;
    std::vector<std::thread> workers_;
};

}  // namespace Runtime
