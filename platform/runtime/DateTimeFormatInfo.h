#pragma once
// How a culture writes dates and times: its calendar, day, month and era names, AM/PM
// designators, separators and the standard patterns, in the platform's pattern syntax. Read from
// ICU for a locale, in the locale's default calendar, or the fixed invariant set.

#include <array>
#include <memory>
#include <string>

#include "platform/runtime/Calendar.h"

namespace Runtime {

class DateTimeFormatInfo {
public:
    using DayNames7 = std::array<std::string, 7>;      // Sunday first
    using MonthNames12 = std::array<std::string, 12>;  // January first

    // The invariant data: the Gregorian calendar, English names, "MM/dd/yyyy", "HH:mm:ss" and so
    // on.
    static const DateTimeFormatInfo& InvariantInfo();
    // The data of an ICU locale id ("de_DE"), patterns converted as the platform does on Linux.
    // Throws ArgumentException when ICU cannot open the locale's date formats or its calendar
    // (see Calendar::FromLocale), or when a pattern has a field the platform cannot write.
    static DateTimeFormatInfo FromLocale(const std::string& localeId);

    // The calendar whose days, months, years and names the culture writes.
    const Runtime::Calendar& Calendar() const { return *calendar_; }
    // The name of the calendar's current era ("AD", "BE"), the one every date DateTime can
    // hold falls in: the calendars have a single era, and a Gregorian date is never before Christ.
    const std::string& EraName() const { return eraName_; }

    const DayNames7& DayNames() const { return dayNames_; }
    const DayNames7& AbbreviatedDayNames() const { return abbreviatedDayNames_; }
    const MonthNames12& MonthNames() const { return monthNames_; }
    const MonthNames12& AbbreviatedMonthNames() const { return abbreviatedMonthNames_; }
    // The month names as they stand next to a day number ("d. MMMM"), where languages differ.
    const MonthNames12& MonthGenitiveNames() const { return monthGenitiveNames_; }
    const MonthNames12& AbbreviatedMonthGenitiveNames() const {
        return abbreviatedMonthGenitiveNames_;
    }
    // True when the genitive names differ from the plain ones.
    bool UseGenitiveMonth() const { return useGenitiveMonth_; }

    const std::string& AMDesignator() const { return amDesignator_; }
    const std::string& PMDesignator() const { return pmDesignator_; }
    const std::string& DateSeparator() const { return dateSeparator_; }
    const std::string& TimeSeparator() const { return timeSeparator_; }

    const std::string& ShortDatePattern() const { return shortDatePattern_; }
    const std::string& LongDatePattern() const { return longDatePattern_; }
    const std::string& ShortTimePattern() const { return shortTimePattern_; }
    const std::string& LongTimePattern() const { return longTimePattern_; }
    const std::string& FullDateTimePattern() const { return fullDateTimePattern_; }
    const std::string& MonthDayPattern() const { return monthDayPattern_; }
    const std::string& YearMonthPattern() const { return yearMonthPattern_; }

private:
    DateTimeFormatInfo() = default;
    void Complete();

    std::shared_ptr<const Runtime::Calendar> calendar_ = Runtime::Calendar::Gregorian();
    std::string eraName_;
    DayNames7 dayNames_;
    DayNames7 abbreviatedDayNames_;
    MonthNames12 monthNames_;
    MonthNames12 abbreviatedMonthNames_;
    MonthNames12 monthGenitiveNames_;
    MonthNames12 abbreviatedMonthGenitiveNames_;
    bool useGenitiveMonth_ = false;
    std::string amDesignator_;
    std::string pmDesignator_;
    std::string dateSeparator_;
    std::string timeSeparator_;
    std::string shortDatePattern_;
    std::string longDatePattern_;
    std::string shortTimePattern_;
    std::string longTimePattern_;
    std::string fullDateTimePattern_;
    std::string monthDayPattern_;
    std::string yearMonthPattern_;
};

}  // namespace Runtime
