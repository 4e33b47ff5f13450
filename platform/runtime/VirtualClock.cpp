#include "platform/runtime/VirtualClock.h"

#include "platform/runtime/Exceptions.h"

namespace Runtime {

VirtualClock::VirtualClock() : VirtualClock(std::chrono::system_clock::now()) {}

VirtualClock::VirtualClock(WallTime start) : wall_(start) {}

Clock::SteadyTime VirtualClock::SteadyNow() const {
    std::lock_guard lock(mutex_);
    return steady_;
}

Clock::WallTime VirtualClock::WallNow() const {
    std::lock_guard lock(mutex_);
    return wall_;
}

void VirtualClock::Advance(Duration duration) {
    if (duration < Duration::zero()) {
        throw ArgumentOutOfRangeException("A clock cannot move backwards.");
    }
    std::lock_guard lock(mutex_);
    steady_ += duration;
    wall_ += duration;
}

void VirtualClock::AdvanceTo(SteadyTime time) {
    std::lock_guard lock(mutex_);
    if (time > steady_) {
        wall_ += time - steady_;
        steady_ = time;
    }
}

}  // namespace Runtime
