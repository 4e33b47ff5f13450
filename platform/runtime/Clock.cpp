#include "platform/runtime/Clock.h"

#include <atomic>

#include "platform/runtime/RealClock.h"

namespace Runtime {
namespace {

// Never destroyed: the timer thread may read the clock until the process's services are shut
// down, and those may be destroyed after a static made later than them.
std::atomic<std::shared_ptr<Clock>>& Slot() {
    static auto* slot = new std::atomic<std::shared_ptr<Clock>>(std::make_shared<RealClock>());
    return *slot;
}

}  // namespace

std::shared_ptr<Clock> Clock::Current() {
    return Slot().load();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    Slot().store(clock ? std::move(clock) : std::make_shared<RealClock>());
}

}  // namespace Runtime
