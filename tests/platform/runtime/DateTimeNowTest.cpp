/*
 * Tests DateTime::UtcNow and DateTime::Now against the fixture's virtual clock. UtcNow must follow
 * the clock to the tick, and Now must convert it with the zone that TZ names. ZoneScope installs
 * TZ for one case, and each case then installs its own VirtualClock before reading the time. The
 * last test shows that local times past either end of the DateTime range are clamped to that end
 * rather than refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "RuntimeFixture.h"
#include "platform/runtime/DateTime.h"

namespace Runtime::Testing {
namespace {

using namespace std::chrono_literals;

// Puts TZ in place for one test and restores the machine's afterwards.
class ZoneScope {
public:
    // The old value is copied before setenv overwrites it, so the destructor can put it back.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        // tzset makes the C library read the new TZ before any local-time conversion.
        tzset();
    }
    ~ZoneScope() {
        // A TZ that was unset at the start is unset again, not set to an empty string.
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set before the scope began.
    std::optional<std::string> old_;
};

class DateTimeNowTest : public RuntimeFixture {};

// The fixture's clock starts at 2024-03-01 12:00 UTC. Advancing by one second plus 12345 clock
// units moves UtcNow by TicksPerSecond + 12345, so one Clock::Duration unit equals one DateTime
// tick.
TEST_F(DateTimeNowTest, UtcNowFollowsTheVirtualClockToTheTick) {
    const DateTime start = DateTime::UtcNow();
    EXPECT_EQ(start, DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(start.Kind(), DateTimeKind::Utc);

    clock_->Advance(1s + Clock::Duration(12345));
    EXPECT_EQ(DateTime::UtcNow().Ticks() - start.Ticks(), DateTime::TicksPerSecond + 12345);
}

// The POSIX zone strings give the offsets. CET-1 is one hour east of UTC in winter (13:00) and two
// in summer (14:00), IST-5:30 gives 17:30, and EST5 gives 07:00 on 1 March, before its
// second-Sunday-of-March change.
TEST_F(DateTimeNowTest, NowIsLocalTimeInTheZoneOfTheEnvironment) {
    struct Case {
        const char* Zone;
        Clock::WallTime Utc;
        DateTime Local;
    };
    constexpr Clock::WallTime kWinter = kStart;                              // 2024-03-01 12:00
    constexpr Clock::WallTime kSummer{std::chrono::seconds(1'719'835'200)};  // 2024-07-01 12:00
    const Case cases[] = {
        {"UTC0", kWinter, DateTime(2024, 3, 1, 12, 0, 0)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kWinter, DateTime(2024, 3, 1, 13, 0, 0)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kSummer, DateTime(2024, 7, 1, 14, 0, 0)},
        {"IST-5:30", kWinter, DateTime(2024, 3, 1, 17, 30, 0)},
        {"EST5EDT,M3.2.0,M11.1.0", kWinter, DateTime(2024, 3, 1, 7, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        const ZoneScope zone(c.Zone);
        // Each case replaces the current clock, so the case order does not matter.
        Clock::SetCurrent(std::make_shared<VirtualClock>(c.Utc));
        const DateTime now = DateTime::Now();
        EXPECT_EQ(now, c.Local);
        EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    }
}

}  // namespace
}  // namespace Runtime::Testing

namespace Runtime::Testing {
namespace {

// At UTC+14, Last − 15 hours reads as 9999-12-31 22:59:59.9999999, so Last is the final tick of
// the range in UTC, and anything later locally clamps to MaxValue. At UTC−10, First reads below
// MinValue and clamps, while First + 11 hours gives 01:00 on 1 January of year 1.
TEST_F(DateTimeNowTest, LocalTimeBeyondEitherEndOfTheRangeIsThatEnd) {
    struct Case {
        const char* Zone;
        Clock::WallTime Utc;
        DateTime Local;
    };
    const Case cases[] = {
        {"<+14>-14", VirtualClock::Last, DateTime::MaxValue()},
        {"<+14>-14", VirtualClock::Last - std::chrono::hours(14), DateTime::MaxValue()},
        {"<+14>-14", VirtualClock::Last - std::chrono::hours(15),
         DateTime(9999, 12, 31, 22, 59, 59).AddTicks(9'999'999)},
        {"HST10", VirtualClock::First, DateTime::MinValue()},
        {"HST10", VirtualClock::First + std::chrono::hours(11), DateTime(1, 1, 1, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        const ZoneScope zone(c.Zone);
        Clock::SetCurrent(std::make_shared<VirtualClock>(c.Utc));
        EXPECT_EQ(DateTime::Now(), c.Local);
    }
}

}  // namespace
}  // namespace Runtime::Testing
