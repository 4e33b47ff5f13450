#pragma once
// A clock whose time stands still until told to move: tests and the scripted driver run
// time-dependent code instantly and deterministically with it. Its calendar time stays within
// DateTime's range, 0001-01-01 to the end of 9999 (UTC). Thread-safe.

#include <mutex>

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateTime.h"

namespace Runtime {

class VirtualClock final : public Clock {
public:
    // The first and last calendar times the clock can show.
    static constexpr WallTime First{Duration(-DateTime::UnixEpochTicks)};
    static constexpr WallTime Last{Duration(DateTime::MaxTicks - DateTime::UnixEpochTicks)};

    // Starts at the real calendar time of now.
    VirtualClock();
    // Starts at the given calendar time. Throws ArgumentOutOfRangeException outside First..Last.
    explicit VirtualClock(WallTime start);

    SteadyTime SteadyNow() const override;
    WallTime WallNow() const override;
    bool IsVirtual() const override { return true; }

    // How far the clock can still move: up to Last.
    Duration Remaining() const;
    // Throws what Advance(duration) would throw, moving nothing either way.
    void CheckAdvance(Duration duration) const;
    // Moves both times forward. Throws ArgumentOutOfRangeException, moving nothing, for a negative
    // duration or one beyond Remaining().
    void Advance(Duration duration);
    // Moves forward to time; a time not after now changes nothing. Throws
    // ArgumentOutOfRangeException, moving nothing, for a time beyond Remaining().
    void AdvanceTo(SteadyTime time);

private:
    mutable std::mutex mutex_;
    SteadyTime steady_{};
    WallTime wall_;
};

}  // namespace Runtime
