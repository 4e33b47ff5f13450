// DateTime::Now and UtcNow, read from the process-wide clock so a virtual clock moves them too.

#include <ctime>

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateTime.h"

namespace Runtime {
namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00

std::int64_t UnixTicks(Clock::WallTime time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::floor<Ticks>(time.time_since_epoch()).count();
}

}  // namespace

DateTime DateTime::UtcNow() {
    return DateTime(kUnixEpochTicks + UnixTicks(Clock::Current()->WallNow()), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    const std::int64_t unixTicks = UnixTicks(Clock::Current()->WallNow());
    // The offset in force at that instant, so TZ and daylight saving are honoured.
    const auto seconds = static_cast<std::time_t>(unixTicks / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
    return DateTime(kUnixEpochTicks + unixTicks + offset, DateTimeKind::Local);
}

}  // namespace Runtime
