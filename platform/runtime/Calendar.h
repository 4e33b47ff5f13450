#pragma once
// The calendar a culture writes dates in: the year, month and day of a date as the default
// calendar ICU gives the culture's locale counts them (Gregorian, Thai Buddhist, Persian, Hijri
// and so on). Shared read-only between threads.

#include <unicode/uversion.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/runtime/DateTime.h"

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace Runtime {

class Calendar {
public:
    struct Date {
        int Year;
        int Month;  // 1 to 12
        int Day;
    };

    // The proleptic Gregorian calendar of DateTime itself.
    static std::shared_ptr<const Calendar> Gregorian();
    // The default calendar of an ICU locale id ("th_TH": Buddhist). Throws ArgumentException when
    // ICU cannot open it, or when it has more than twelve months or more than one era, which
    // the culture's names and the formatter cannot write.
    static std::shared_ptr<const Calendar> FromLocale(const std::string& localeId);

    ~Calendar();
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    // ICU's name of the calendar: "gregorian", "buddhist", "persian", "islamic-umalqura", ...
    const std::string& Type() const { return type_; }

    // The date of value in this calendar. Throws ArgumentOutOfRangeException for a date before
    // the calendar's first year.
    Date DateOf(const DateTime& value) const;

private:
    Calendar(std::string type, std::unique_ptr<icu::Calendar> calendar);

    std::string type_;
    // Null for the Gregorian calendar, whose dates DateTime knows itself. ICU's calendar keeps
    // the date it was last set to, so each conversion holds the lock.
    mutable std::mutex lock_;
    std::unique_ptr<icu::Calendar> calendar_;
    // The last day converted: pages ask for today over and over, and ICU takes some 25 µs for a
    // day of the Umm al-Qura calendar. Needs lock_.
    mutable std::int64_t lastDay_ = -1;
    mutable Date lastDate_{};
};

}  // namespace Runtime
