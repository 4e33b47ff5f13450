#include "platform/runtime/Clock.h"

#include <mutex>

#include "platform/runtime/RealClock.h"
#include "platform/runtime/SpinLock.h"

namespace Runtime {
namespace {

// The clock behind a lock of our own rather than in a std::atomic<std::shared_ptr>: the standard
// library's (g++ 12) releases its internal lock after a load with a relaxed store, so a load on
// one thread is not ordered before a later store on another, a data race on the stored pointer
// that the thread sanitizer reports.
struct Slot {
    SpinLock Lock;
    std::shared_ptr<Clock> Current = std::make_shared<RealClock>();
};

// Never destroyed: the timer thread may read the clock until the process's services are shut
// down, and those may be destroyed after a static made later than them.
Slot& TheSlot() {
    static auto* slot = new Slot;
    return *slot;
}

}  // namespace

std::shared_ptr<Clock> Clock::Current() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.Lock);
    return slot.Current;
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    if (!clock) {
        clock = std::make_shared<RealClock>();
    }
    Slot& slot = TheSlot();
    {
        std::lock_guard lock(slot.Lock);
        slot.Current.swap(clock);
    }
    // The clock it replaced, if this was its last owner, goes outside the lock.
}

}  // namespace Runtime
