#pragma once
// The one clock that the run loop, the timers and DateTime::Now read. Production uses the real
// clock; tests and the driver can install a virtual one whose time moves only when told.

#include <chrono>
#include <cstdint>
#include <memory>

namespace Runtime {

class Clock {
public:
    // 100-nanosecond ticks, as DateTime counts: a signed 64-bit count of them spans about 29,000
    // years either side of the epoch, so a clock can run to the end of DateTime's range.
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using SteadyTime = std::chrono::time_point<std::chrono::steady_clock, Duration>;
    using WallTime = std::chrono::time_point<std::chrono::system_clock, Duration>;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Monotonic time, for timers.
    virtual SteadyTime SteadyNow() const = 0;
    // Calendar time (UTC), for DateTime::Now and UtcNow.
    virtual WallTime WallNow() const = 0;
    // True when time moves only when told, so nobody may wait for it in real time.
    virtual bool IsVirtual() const = 0;

    // The process-wide clock; the real clock unless another was set.
    static std::shared_ptr<Clock> Current();
    // Installs clock process-wide (nullptr restores the real clock). Meant for the start of the
    // program or of a test, while no timers are pending.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

}  // namespace Runtime
