/*
 * Wraps an ICU calendar chosen by locale to split a DateTime into year, month and day. The
 * Gregorian calendar is one shared instance with no ICU object and answers from DateTime itself.
 * Other locales get their own ICU calendar, accepted only with twelve months and a single era.
 * DateOf caches the last day converted, under a lock, because setting the time changes the ICU
 * object.
 */
#include "platform/runtime/Calendar.h"

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

[[noreturn]] void Unsupported(const std::string& localeId, std::string_view why) {
    throw ArgumentException(
        fmt::format("The calendar of locale '{}' is not supported: {}.", localeId, why));
}

}  // namespace

Calendar::Calendar(std::string type, std::unique_ptr<icu::Calendar> calendar)
    : type_(std::move(type)), calendar_(std::move(calendar)) {}

Calendar::~Calendar() = default;

std::shared_ptr<const Calendar> Calendar::Gregorian() {
    static const std::shared_ptr<const Calendar> gregorian(new Calendar("gregorian", nullptr));
    return gregorian;
}

std::shared_ptr<const Calendar> Calendar::FromLocale(const std::string& localeId) {
    UErrorCode status = U_ZERO_ERROR;
    // DateTime's ticks are already the wall time to show, so the calendar counts in UTC.
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale(localeId.c_str()), status));
    if (U_FAILURE(status) || calendar == nullptr) {
        Unsupported(localeId, u_errorName(status));
    }
    const std::string type = calendar->getType();
    if (type == "gregorian") {
        // Gregorian locales share the one instance and drop the ICU calendar just made.
        return Gregorian();
    }
    // ICU months count from 0, so a maximum of UCAL_DECEMBER means twelve months.
    if (calendar->getMaximum(UCAL_MONTH) != UCAL_DECEMBER ||
        calendar->getMinimum(UCAL_ERA) != calendar->getMaximum(UCAL_ERA)) {
        Unsupported(localeId, type + " has more than twelve months or more than one era");
    }
    // The Buddhist calendar counts Gregorian years, and like DateTime it must not switch to
    // Julian dates before 1582.
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
        gregorian->setGregorianChange(U_DATE_MIN, status);
        if (U_FAILURE(status)) {
            Unsupported(localeId, u_errorName(status));
        }
    }
    return std::shared_ptr<const Calendar>(new Calendar(type, std::move(calendar)));
}

Calendar::Date Calendar::DateOf(const DateTime& value) const {
    if (calendar_ == nullptr) {
        return {value.Year(), value.Month(), value.Day()};
    }
    // Midnight of the day, a whole number of milliseconds from ICU's epoch.
    const std::int64_t days = value.Ticks() / DateTime::TicksPerDay;
    const std::int64_t millis =
        (days * DateTime::TicksPerDay - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
    UErrorCode status = U_ZERO_ERROR;
    Date date{};
    {
        const std::lock_guard lock(lock_);
        if (days == lastDay_) {
            return lastDate_;
        }
        calendar_->setTime(static_cast<UDate>(millis), status);
        // ICU months are zero-based, so 1 is added to match DateTime's months.
        date = {calendar_->get(UCAL_YEAR, status), calendar_->get(UCAL_MONTH, status) + 1,
                calendar_->get(UCAL_DATE, status)};
        // Only successful results are cached, so a failing day is converted again, and thrown for,
        // on every call.
        if (U_SUCCESS(status) && date.Year >= 1) {
            lastDay_ = days;
            lastDate_ = date;
        }
    }
    // Checked after the lock is released, so the throw happens outside it.
    if (U_FAILURE(status) || date.Year < 1) {
        throw ArgumentOutOfRangeException(fmt::format(
            "Specified time is not supported in the {} calendar. (Parameter 'time')", type_));
    }
    return date;
}

}  // namespace Runtime
