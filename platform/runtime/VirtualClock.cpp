/*
 * Keeps a virtual clock whose steady and wall times move only on Advance or AdvanceTo, always by
 * the same amount. Every call holds the mutex. Each move is checked against Last first, so a move
 * that throws leaves both times unchanged.
 */
#include "platform/runtime/VirtualClock.h"

#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

// Throws unless a clock with remaining time left can move forward by duration.
void CheckMove(Clock::Duration duration, Clock::Duration remaining) {
    if (duration < Clock::Duration::zero()) {
        throw ArgumentOutOfRangeException("A clock cannot move backwards.");
    }
    if (duration > remaining) {
        throw ArgumentOutOfRangeException("The clock cannot move past the end of year 9999.");
    }
}

}  // namespace

VirtualClock::VirtualClock()
    : VirtualClock(std::chrono::floor<Duration>(std::chrono::system_clock::now())) {}

VirtualClock::VirtualClock(WallTime start) : wall_(start) {
    if (start < First || start > Last) {
        throw ArgumentOutOfRangeException("The clock can start only between the years 1 and 9999.");
    }
}

Clock::SteadyTime VirtualClock::SteadyNow() const {
    std::lock_guard lock(mutex_);
    return steady_;
}

Clock::WallTime VirtualClock::WallNow() const {
    std::lock_guard lock(mutex_);
    return wall_;
}

Clock::Duration VirtualClock::Remaining() const {
    std::lock_guard lock(mutex_);
    return Last - wall_;
}

void VirtualClock::CheckAdvance(Duration duration) const {
    std::lock_guard lock(mutex_);
    CheckMove(duration, Last - wall_);
}

void VirtualClock::Advance(Duration duration) {
    std::lock_guard lock(mutex_);
    // Checked before either time moves, so a throw leaves both unchanged.
    CheckMove(duration, Last - wall_);
    steady_ += duration;
    wall_ += duration;
}

void VirtualClock::AdvanceTo(SteadyTime time) {
    std::lock_guard lock(mutex_);
    if (time <= steady_) {
        return;
    }
    CheckMove(time - steady_, Last - wall_);
    // The wall time gains what the steady time gains: if steady_ is 10 and time is 15, wall_ moves
    // by 5.
    wall_ += time - steady_;
    steady_ = time;
}

}  // namespace Runtime
