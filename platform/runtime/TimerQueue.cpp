#include "platform/runtime/TimerQueue.h"

#include <mutex>

#include "platform/runtime/RunLoop.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/WorkerThread.h"

namespace Runtime {
namespace {

void FireOne(const TimerQueue::Action& action) {
    try {
        action();
    } catch (...) {
        RunLoop::Main().Post([error = std::current_exception()] { std::rethrow_exception(error); });
    }
}

}  // namespace

TimerQueue::TimerQueue() : thread_(StartWorkerThread([this] { ThreadLoop(); })) {}

TimerQueue::~TimerQueue() {
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

TimerQueue& TimerQueue::Instance() {
    return Detail::ProcessServices().Timers;
}

void TimerQueue::Schedule(Clock::SteadyTime due, Action action) {
    // The node is made before the lock is taken: a fresh allocation may fault in memory, which
    // would hold up every other thread that schedules or fires meanwhile.
    Timers made;
    Timers::node_type node = made.extract(made.emplace(Key{}, std::move(action)).first);
    bool earliest = false;
    {
        std::lock_guard lock(lock_);
        node.key() = Key{due, nextSequence_++};
        // Timers mostly come in due order, where the hint makes linking one cost no search.
        const auto added = timers_.insert(timers_.end(), std::move(node));
        earliest = added == timers_.begin();
    }
    // The timer thread sleeps until the earliest timer is due; a later one needs no wake-up.
    if (earliest) {
        changed_.notify_all();
    }
}

std::size_t TimerQueue::FireDue() {
    const auto clock = Clock::Current();
    std::size_t fired = 0;
    while (auto action = TakeDue(clock->SteadyNow())) {
        FireOne(*action);
        ++fired;
    }
    return fired;
}

std::optional<Clock::SteadyTime> TimerQueue::NextDue() const {
    std::lock_guard lock(lock_);
    if (timers_.empty()) {
        return std::nullopt;
    }
    return timers_.begin()->first.first;
}

std::optional<TimerQueue::Action> TimerQueue::TakeDue(Clock::SteadyTime now) {
    Timers::node_type node;
    {
        std::lock_guard lock(lock_);
        if (timers_.empty() || timers_.begin()->first.first > now) {
            return std::nullopt;
        }
        node = timers_.extract(timers_.begin());
    }
    return std::move(node.mapped());
}

// Only a real clock is waited for here; virtual time is moved, and its timers fired, by the run
// loop. The clock is read afresh on every wake, since a test may have installed another.
void TimerQueue::ThreadLoop() {
    std::unique_lock lock(lock_);
    while (!stopping_) {
        const auto clock = Clock::Current();
        if (timers_.empty() || clock->IsVirtual()) {
            changed_.wait(lock);
            continue;
        }
        const Clock::SteadyTime due = timers_.begin()->first.first;
        if (due > clock->SteadyNow()) {
            changed_.wait_until(lock, due);
            continue;
        }
        auto node = timers_.extract(timers_.begin());
        lock.unlock();
        FireOne(node.mapped());
        node = {};  // freed outside the lock
        lock.lock();
    }
}

}  // namespace Runtime
