/*
 * Converts fractional milliseconds to a tick count with range checks, and formats ticks by
 * splitting their magnitude into days, seconds of the day and leftover ticks.
 */
#include "platform/runtime/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/runtime/Exceptions.h"

namespace Runtime {

TimeSpan TimeSpan::FromMilliseconds(double value) {
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    const double ticks = value * static_cast<double>(TicksPerMillisecond);
    // 2^63, the nearest double to the largest tick count, which it stands for.
    constexpr double limit = 9'223'372'036'854'775'808.0;
    // Products beyond plus or minus 2^63 are rejected, while -2^63 converts exactly to the
    // smallest tick count.
    if (ticks > limit || ticks < -limit) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    // 2^63 itself would overflow the cast, so it is clamped to the largest count.
    if (ticks == limit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    // The cast truncates toward zero, so 2.5 ticks becomes 2 and -2.5 becomes -2.
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    constexpr std::uint64_t ticksPerSecond = 1000 * TicksPerMillisecond;
    constexpr std::uint64_t ticksPerDay = 86'400 * ticksPerSecond;
    const std::uint64_t magnitude =
        ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / ticksPerDay;
    // For example, 900,000,000,000 ticks is 90,000 seconds: 1 day plus 3,600 seconds, giving
    // "1.01:00:00".
    const std::uint64_t seconds = magnitude / ticksPerSecond % 86'400;
    const std::uint64_t fraction = magnitude % ticksPerSecond;
    std::string text = ticks_ < 0 ? "-" : "";
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

}  // namespace Runtime
