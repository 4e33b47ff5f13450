#include "platform/runtime/ThreadPool.h"

#include <chrono>

#include "platform/runtime/RunLoop.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/WorkerThread.h"

namespace Runtime {
namespace {

thread_local bool onPoolThread = false;

// How long a worker that ran dry stays awake looking for more before it sleeps. Waking a sleeping
// worker costs the waker a system call and another processor's wake-up, more than a short task
// itself; posts come in bursts (a page starting its routine, a chain of continuations), and a
// worker still looking takes the next one at no such cost. Real time, not the program's clock: it
// is about processor time, which a virtual clock does not move.
constexpr std::chrono::microseconds LookFor{50};
// Two, so that while one looker runs what it took the other takes the next post.
constexpr std::size_t MaxLookers = 2;
// Pauses between two readings of the clock while looking.
constexpr int PausesPerClockRead = 16;
// Slots in the queue at first: more than the app ever queues at once, so that in use it does not
// grow, which it would do under the lock.
constexpr std::size_t InitialCapacity = 256;

}  // namespace

ThreadPool::ThreadPool(std::size_t threadCount, std::function<void()> onIdle)
    : onIdle_(std::move(onIdle)), threadCount_(threadCount) {
    shared_.Ring = std::make_unique<Work[]>(InitialCapacity);
    shared_.Capacity = InitialCapacity;
    sleepers_.reserve(threadCount);  // never grown under the lock
}

// Picks up where it stopped if making a thread failed, which the failed post then reported.
void ThreadPool::Start() {
    workers_.reserve(threadCount_);
    while (workers_.size() < threadCount_) {
        auto worker = std::make_unique<Worker>();
        worker->Thread = StartWorkerThread([this, self = worker.get()] { WorkerLoop(*self); });
        workers_.push_back(std::move(worker));  // reserved: cannot throw
    }
}

ThreadPool::~ThreadPool() {
    // A post from now on starts no thread.
    std::call_once(started_, [] {});
    std::vector<Work> dropped;
    std::vector<Worker*> sleeping;
    {
        std::lock_guard lock(shared_.Lock);
        shared_.Stopping = true;
        const std::size_t queued = shared_.Queued.load(std::memory_order_relaxed);
        shared_.Busy.fetch_sub(queued, std::memory_order_relaxed);
        dropped.reserve(queued);
        while (shared_.Queued.load(std::memory_order_relaxed) != 0) {
            dropped.push_back(PopLocked());
        }
        sleeping.swap(sleepers_);
    }
    // Dropped work is destroyed outside the lock: what it captured may post again.
    dropped.clear();
    for (Worker* worker : sleeping) {
        worker->WakeUp();
    }
    for (const auto& worker : workers_) {
        worker->Thread.join();
    }
}

ThreadPool& ThreadPool::Instance() {
    return Detail::ProcessServices().Pool;
}

bool ThreadPool::IsPoolThread() {
    return onPoolThread;
}

void ThreadPool::Post(Work work) {
    std::call_once(started_, [this] { Start(); });
    Worker* wake = nullptr;
    {
        std::lock_guard lock(shared_.Lock);
        if (shared_.Stopping) {
            return;
        }
        PushLocked(std::move(work));
        shared_.Busy.fetch_add(1, std::memory_order_relaxed);
        // A looker takes it (the last one to leave wakes a sleeper if more is queued); only with
        // no looker does the poster pay for a wake-up.
        if (shared_.Lookers == 0) {
            wake = SummonLocked();
        }
    }
    if (wake != nullptr) {
        wake->WakeUp();
    }
}

bool ThreadPool::IsIdle() const {
    return shared_.Busy.load(std::memory_order_acquire) == 0;
}

void ThreadPool::WorkerLoop(Worker& self) {
    onPoolThread = true;
    while (Work work = NextWork(self)) {
        try {
            work();
        } catch (...) {
            RunLoop::Main().Post(
                [error = std::current_exception()] { std::rethrow_exception(error); });
        }
        work = nullptr;  // release what it captured before counting it done
        if (shared_.Busy.fetch_sub(1, std::memory_order_acq_rel) == 1 && onIdle_) {
            onIdle_();
        }
    }
}

// A worker runs, looks (counted in Lookers, spinning or woken to spin) or sleeps (in sleepers_).
// Whoever queues work while no one looks summons a sleeper to look, so no item waits while a
// worker sleeps. Returns nothing once the pool stops.
Work ThreadPool::NextWork(Worker& self) {
    enum class Next { Run, Look, Sleep };
    bool looking = false;
    bool looked = false;
    for (;;) {
        Work work;
        Worker* wake = nullptr;
        Next next = Next::Sleep;
        {
            std::lock_guard lock(shared_.Lock);
            if (shared_.Stopping) {
                return {};
            }
            if (shared_.Queued.load(std::memory_order_relaxed) != 0) {
                work = PopLocked();
                // The last looker to leave while more is queued hands its duty on: the posts that
                // queued the rest counted on it, and woke no one.
                if (looking && --shared_.Lookers == 0 &&
                    shared_.Queued.load(std::memory_order_relaxed) != 0) {
                    wake = SummonLocked();
                }
                next = Next::Run;
            } else if (looking && !looked) {
                next = Next::Look;
            } else if (!looking && shared_.Lookers < MaxLookers) {
                looking = true;
                ++shared_.Lookers;
                next = Next::Look;
            } else {
                shared_.Lookers -= looking ? 1 : 0;
                sleepers_.push_back(&self);
            }
        }
        switch (next) {
            case Next::Run:
                if (wake != nullptr) {
                    wake->WakeUp();
                }
                return work;
            case Next::Look:
                LookForWorkAWhile();
                looked = true;
                break;
            case Next::Sleep:
                // Whoever wakes it has counted it as looking (or the pool is stopping).
                self.Sleep();
                looking = true;
                looked = false;
                break;
        }
    }
}

// Under the lock: a sleeper to wake, counted as looking from now on; null when none sleeps.
ThreadPool::Worker* ThreadPool::SummonLocked() {
    if (sleepers_.empty()) {
        return nullptr;
    }
    Worker* worker = sleepers_.back();
    sleepers_.pop_back();
    ++shared_.Lookers;
    return worker;
}

// Under the lock. Grows the ring only when it is full.
void ThreadPool::PushLocked(Work work) {
    const std::size_t queued = shared_.Queued.load(std::memory_order_relaxed);
    if (queued == shared_.Capacity) {
        auto grown = std::make_unique<Work[]>(shared_.Capacity * 2);
        for (std::size_t i = 0; i < queued; ++i) {
            grown[i] = std::move(shared_.Ring[(shared_.Head + i) & (shared_.Capacity - 1)]);
        }
        shared_.Ring = std::move(grown);
        shared_.Capacity *= 2;
        shared_.Head = 0;
    }
    shared_.Ring[(shared_.Head + queued) & (shared_.Capacity - 1)] = std::move(work);
    shared_.Queued.store(queued + 1, std::memory_order_relaxed);
}

// Under the lock, with work queued: the oldest.
Work ThreadPool::PopLocked() {
    Work work = std::move(shared_.Ring[shared_.Head]);
    shared_.Head = (shared_.Head + 1) & (shared_.Capacity - 1);
    shared_.Queued.store(shared_.Queued.load(std::memory_order_relaxed) - 1,
                         std::memory_order_relaxed);
    return work;
}

void ThreadPool::Worker::WakeUp() {
    {
        std::lock_guard lock(Mutex);
        Woken = true;
    }
    Changed.notify_one();
}

void ThreadPool::Worker::Sleep() {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [this] { return Woken; });
    Woken = false;
}

void ThreadPool::LookForWorkAWhile() const {
    const auto until = std::chrono::steady_clock::now() + LookFor;
    do {
        for (int i = 0; i < PausesPerClockRead; ++i) {
            if (shared_.Queued.load(std::memory_order_relaxed) != 0) {
                return;
            }
            SpinLock::Relax();
        }
    } while (std::chrono::steady_clock::now() < until);
}

}  // namespace Runtime
