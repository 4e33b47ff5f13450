/*
 * Converts between a count of ticks and Gregorian year, month and day, and adds to a date with
 * range checks. The field constructor counts the whole days before the date and scales them to
 * ticks. Civil goes the other way by removing 400-, 100-, 4- and 1-year cycles from the day count,
 * and Year, Month and Day each call it afresh. The AddX methods go through Add, which rounds to
 * whole milliseconds, then through AddTicks, which checks the sum before it builds the result.
 */
#include "platform/runtime/DateTime.h"

#include <cmath>

#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

// Days before each month. Index 12 holds the length of the year, so DaysInMonth can read month and
// month - 1 for December too.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Days from 0001-01-01 to January 1 of year, counting the leap days of the years before it: for
// 2001, y = 2000 gives 730000 + 500 - 20 + 5 = 730485.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Month is checked before DaysInMonth runs, and || stops at the first failed test, so the
    // tables are never read with a month outside 1..12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* toMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t days = DaysBeforeYear(year) + toMonth[month - 1] + day - 1;
    ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    const int* toMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return toMonth[month] - toMonth[month - 1];
}

void DateTime::Civil(int& year, int& month, int& day) const {
    std::int64_t n = ticks_ / TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // n / 36524 reaches 4 only on the last day of a 400-year cycle, which belongs to the fourth
    // century. The same holds for y1 on December 31 of a leap year.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) {
        y1 = 3;
    }
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    const int* toMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // n / 32 + 1 never passes the true month, since no month is over 31 days, so the loop only
    // moves forward. For n = 59 in a leap year it starts at 2, and 59 < 60 stops it, giving day 59
    // - 31 + 1 = 29.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= toMonth[m]) {
        ++m;
    }
    month = m;
    day = static_cast<int>(n - toMonth[m - 1] + 1);
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    return static_cast<int>(ticks_ / TicksPerDay - DaysBeforeYear(Year())) + 1;
}

int DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday, hence the + 1.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(double value, std::int64_t millisecondsPerUnit) const {
    // Adding ±0.5 before a cast that truncates toward zero rounds half away from zero: 2.5 ms
    // gives 3, and -2.5 ms gives -3.
    const double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = static_cast<double>(MaxTicks / TicksPerMillisecond) + 1;
    // The test is negated so that NaN fails it too. This bound only keeps the cast in range;
    // AddTicks makes the exact check.
    if (!(millis > -kMaxMillis && millis < kMaxMillis)) {
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    }
    return AddTicks(static_cast<std::int64_t>(millis) * TicksPerMillisecond);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compared against MaxTicks - ticks_ and -ticks_ instead of summing first, so an extreme value
    // cannot overflow before the check. The kind is kept.
    if (value > MaxTicks - ticks_ || value < -ticks_) {
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ + value, kind_);
}

DateTime DateTime::AddDays(double value) const { return Add(value, 86'400'000); }
DateTime DateTime::AddHours(double value) const { return Add(value, 3'600'000); }
DateTime DateTime::AddMinutes(double value) const { return Add(value, 60'000); }
DateTime DateTime::AddSeconds(double value) const { return Add(value, 1'000); }
DateTime DateTime::AddMilliseconds(double value) const { return Add(value, 1); }

}  // namespace Runtime
