#pragma once
// Timers on the current clock. A timer holds no thread while it waits: with the real clock one
// timer thread sleeps until the earliest is due; with a virtual clock nothing fires until the run
// loop moves the clock and calls FireDue. Timer actions must be short: they only hand work on.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include "platform/runtime/Clock.h"
#include "platform/runtime/SpinLock.h"

namespace Runtime {

class TimerQueue {
public:
    using Action = std::function<void()>;

    TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    // Stops the timer thread; timers still pending never fire.
    ~TimerQueue();

    static TimerQueue& Instance();

    // Any thread: runs action once the current clock reaches due. Timers due at the same time
    // fire in the order they were scheduled.
    void Schedule(Clock::SteadyTime due, Action action);
    // Fires, on the calling thread and in time order, every timer due by the clock's now.
    // Returns how many fired.
    std::size_t FireDue();
    // The due time of the earliest pending timer.
    std::optional<Clock::SteadyTime> NextDue() const;

private:
    using Key = std::pair<Clock::SteadyTime, std::uint64_t>;
    using Timers = std::map<Key, Action>;

    std::optional<Action> TakeDue(Clock::SteadyTime now);
    void ThreadLoop();

    // Held only to link, unlink or read a timer; memory is taken and given back outside it.
    mutable SpinLock lock_;
    std::condition_variable_any changed_;
    Timers timers_;
    std::uint64_t nextSequence_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Runtime
