#pragma once
// A fixed set of worker threads that run started tasks and the steps of coroutines resumed off
// the main thread. The threads start with the first post, so that a run that never hands work
// over (one that only shows the first screen) does not pay for making them. Workers that run dry
// stay awake a moment looking for more before they sleep, so that a burst of posts needs no
// wake-ups from the thread that posts. Destruction drops work not yet started and joins the
// workers.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/SpinLock.h"
#include "platform/runtime/Work.h"

namespace Runtime {

class ThreadPool {
public:
    // onIdle runs on a worker each time the pool runs out of queued and running work.
    ThreadPool(std::size_t threadCount, std::function<void()> onIdle);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

    // The process-wide pool: hardware concurrency clamped to 2..8 threads.
    static ThreadPool& Instance();
    // True on a worker of any pool.
    static bool IsPoolThread();

    // Any thread: queues work; dropped once the pool is being destroyed. An exception escaping
    // it is raised on the main run loop.
    void Post(Work work);
    // True when nothing is queued or running.
    bool IsIdle() const;

private:
    // Woken is kept under the mutex, so a wake-up given before its worker sleeps is not lost.
    struct Worker {
        std::mutex Mutex;
        std::condition_variable Changed;
        bool Woken = false;
        std::thread Thread;

        void WakeUp();
        void Sleep();
    };

    void Start();
    void WorkerLoop(Worker& self);
    Work NextWork(Worker& self);
    Worker* SummonLocked();
    void PushLocked(Work work);
    Work PopLocked();
    void LookForWorkAWhile() const;

    // What every post and every take reads and writes, in one cache line: handing work to another
    // processor then moves one line there and back, not one for each of these.
    struct alignas(64) Shared {
        SpinLock Lock;  // guards the rest but the atomics; held for a few instructions at a time
        bool Stopping = false;
        std::size_t Lookers = 0;             // workers looking for work, or woken to look
        std::atomic<std::size_t> Queued{0};  // for lookers to watch without the lock
        std::atomic<std::size_t> Busy{0};    // queued plus running
        // Queued work, oldest at Head; a ring whose capacity is a power of two.
        std::unique_ptr<Work[]> Ring;
        std::size_t Capacity = 0;
        std::size_t Head = 0;
    };
    static_assert(sizeof(Shared) == 64);

    Shared shared_;
    std::vector<Worker*> sleepers_;  // guarded by shared_.Lock
    std::function<void()> onIdle_;
    std::size_t threadCount_;
    std::once_flag started_;
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace Runtime
