// DateTime::Now and UtcNow, read from the process-wide clock so a virtual clock moves them too.

#include <algorithm>
#include <ctime>

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateTime.h"

namespace Runtime {
namespace {

std::int64_t UnixTicks(Clock::WallTime time) {
    return time.time_since_epoch().count();
}

}  // namespace

DateTime DateTime::UtcNow() {
    return DateTime(UnixEpochTicks + UnixTicks(Clock::Current()->WallNow()), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    const std::int64_t unixTicks = UnixTicks(Clock::Current()->WallNow());
    // The offset in force at that instant, so TZ and daylight saving are honoured.
    const auto seconds = static_cast<std::time_t>(unixTicks / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
    // Within a day of either end of the range the local time may fall outside it; it is then
    // shown as that end, as the platform's class library does.
    return DateTime(std::clamp(UnixEpochTicks + unixTicks + offset, std::int64_t{0}, MaxTicks),
                    DateTimeKind::Local);
}

}  // namespace Runtime
