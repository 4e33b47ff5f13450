/*
 * Gives the steady and wall times from the standard clocks, rounded down to Clock's Duration, and
 * reports itself as not virtual.
 */
#pragma once
// The machine's own clocks.

#include "platform/runtime/Clock.h"

namespace Runtime {

class RealClock final : public Clock {
public:
    SteadyTime SteadyNow() const override {
        return std::chrono::floor<Duration>(std::chrono::steady_clock::now());
    }
    WallTime WallNow() const override {
        return std::chrono::floor<Duration>(std::chrono::system_clock::now());
    }
    bool IsVirtual() const override { return false; }
};

}  // namespace Runtime
