#pragma once
// A clock whose time stands still until told to move: tests and the scripted driver run
// time-dependent code instantly and deterministically with it. Thread-safe.

#include <mutex>

#include "platform/runtime/Clock.h"

namespace Runtime {

class VirtualClock final : public Clock {
public:
    // Starts at the real calendar time of now.
    VirtualClock();
    // Starts at the given calendar time.
    explicit VirtualClock(WallTime start);

    SteadyTime SteadyNow() const override;
    WallTime WallNow() const override;
    bool IsVirtual() const override { return true; }

    // Moves both times forward. Throws ArgumentOutOfRangeException for a negative duration.
    void Advance(Duration duration);
    // Moves forward to time; a time not after now changes nothing.
    void AdvanceTo(SteadyTime time);

private:
    mutable std::mutex mutex_;
    SteadyTime steady_{};
    WallTime wall_;
};

}  // namespace Runtime
