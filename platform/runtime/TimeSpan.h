#pragma once
// A length of time in 100-nanosecond ticks, as the platform's class library keeps it.

#include <compare>
#include <cstdint>
#include <string>

namespace Runtime {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Milliseconds as a fractional amount, cut to whole ticks toward zero. Throws
    // ArgumentException for NaN and OverflowException beyond the range of the tick count.
    static TimeSpan FromMilliseconds(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
    }

    // The constant form "[-][d.]hh:mm:ss[.fffffff]", such as "00:00:00.2500000".
    std::string ToString() const;

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Runtime
