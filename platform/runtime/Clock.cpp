#include "platform/runtime/Clock.h"

#include <atomic>

#include "platform/runtime/RealClock.h"

namespace Runtime {
namespace {

std::atomic<std::shared_ptr<Clock>>& Slot() {
    static std::atomic<std::shared_ptr<Clock>> slot{std::make_shared<RealClock>()};
    return slot;
}

}  // namespace

std::shared_ptr<Clock> Clock::Current() {
    return Slot().load();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    Slot().store(clock ? std::move(clock) : std::make_shared<RealClock>());
}

}  // namespace Runtime
