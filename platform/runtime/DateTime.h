#pragma once
// A date and time as 100-nanosecond ticks since 0001-01-01T00:00:00 of the proleptic Gregorian
// calendar, with a kind (unspecified, UTC or local). Comparisons look at the ticks alone.

#include <compare>
#include <cstdint>

namespace Runtime {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks =
        3'652'059 * TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;  // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException outside 0..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a field out of its range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // Local and universal time now, read from the run loop's clock (see Clock.h).
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

    // Fractional amounts are rounded to the nearest millisecond, half away from zero. Each throws
    // ArgumentOutOfRangeException when the result leaves the representable range.
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddTicks(std::int64_t value) const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    DateTime Add(double value, std::int64_t millisecondsPerUnit) const;
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Runtime
