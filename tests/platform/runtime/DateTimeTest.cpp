/*
 * Tests DateTime directly: building it from calendar fields and reading them back, refusing fields
 * or ticks outside the range, adding fractional amounts, and comparing values of different kinds.
 */
#include <gtest/gtest.h>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

// 1900 is not a leap year, so 1 March is day 60. 2000 is one, so 29 February is day 60. 31
// December is day 366 only in a leap year. By these rows 1 January of year 1 has day of week 1.
TEST(DateTimeTest, CalendarFieldsRoundTrip) {
    const struct {
        int year, month, day;
        int dayOfYear, dayOfWeek;
    } cases[] = {
        {1, 1, 1, 1, 1},        {2000, 2, 29, 60, 2},   {1900, 3, 1, 60, 4},
        {2026, 12, 31, 365, 4}, {2024, 12, 31, 366, 2}, {9999, 12, 31, 365, 5},
    };
    for (const auto& c : cases) {
        const DateTime d(c.year, c.month, c.day, 13, 14, 15, 16);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.year;
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 14);
        EXPECT_EQ(d.Second(), 15);
        EXPECT_EQ(d.Millisecond(), 16);
    }
}

TEST(DateTimeTest, FieldsOutOfRangeAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), ArgumentOutOfRangeException);
    // The single-argument constructor takes ticks, and a negative count is refused.
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
}

// Fractional amounts are rounded to whole milliseconds. 0.0004 s adds nothing, while 0.0005 s adds
// one millisecond.
TEST(DateTimeTest, FractionalAddsRoundToTheMillisecond) {
    const DateTime start(2026, 1, 1);
    EXPECT_EQ(start.AddMinutes(15.0), DateTime(2026, 1, 1, 0, 15));
    EXPECT_EQ(start.AddDays(0.5), DateTime(2026, 1, 1, 12, 0));
    EXPECT_EQ(start.AddSeconds(0.0004).Ticks(), start.Ticks());
    EXPECT_EQ(start.AddSeconds(0.0005).Ticks(), start.Ticks() + DateTime::TicksPerMillisecond);
    EXPECT_EQ(start.AddHours(-1.5), DateTime(2025, 12, 31, 22, 30));
}

TEST(DateTimeTest, AddsLeavingTheRangeAreRefused) {
    EXPECT_THROW(DateTime::MinValue().AddMinutes(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    // Even an amount far beyond the range throws the range exception instead of wrapping around.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime::MinValue().AddMinutes(15.0), DateTime(1, 1, 1, 0, 15));
}

// Equality and ordering look at the ticks alone, so Utc and Local values with the same ticks are
// equal.
TEST(DateTimeTest, ComparisonIgnoresTheKind) {
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime::MinValue(), DateTime(1));
}

}  // namespace
}  // namespace Runtime
