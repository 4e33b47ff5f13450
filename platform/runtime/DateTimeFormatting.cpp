/*
 * Writes a DateTime as text, from either a one-letter standard format or a custom pattern.
 * FormatDateTime maps a single letter to one of the culture's patterns, or to a fixed invariant
 * pattern for 's' and 'u', and treats any longer format as custom. FormatCustom walks the pattern
 * in runs of one repeated character. It writes each field from the DateTime's time of day, or from
 * the calendar date, names and separators of the DateTimeFormatInfo. The calendar date is computed
 * on first need through CalendarDate and shared with the nested call made for '%'. A malformed
 * pattern throws FormatException.
 */
#include "platform/runtime/DateTimeFormatting.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IcuText.h"

namespace Runtime {
namespace {

// A tick is 100 ns, so a second holds seven decimal digits of ticks.
constexpr int MaxFractionDigits = 7;
constexpr std::string_view InvalidFormat = "Input string was not in a correct format.";

// The length of the run of the character at index; at least 1 for any index inside format.
std::size_t RunLength(std::string_view format, std::size_t index) {
    std::size_t end = index;
    while (end < format.size() && format[end] == format[index]) {
        ++end;
    }
    return end - index;
}

// value is never negative here: every date and time part is at least zero.
void AppendDigits(std::string& out, long long value, std::size_t width) {
    char digits[20];
    std::size_t count = 0;
    // Digits are built backwards, and the do-while writes 0 as "0". Width pads with zeros but
    // never cuts: 7 at width 2 gives "07", and 2024 at width 1 gives "2024".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (width > count) {
        out.append(width - count, '0');
    }
    while (count > 0) {
        out += digits[--count];
    }
}

// A single 't' thus keeps one whole encoded character of a multibyte designator, as far as
// IcuText::Decode measures it.
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    std::size_t end = 0;
    IcuText::Decode(text, end);
    return text.substr(0, end);
}

// Whether a month name at format[index, index + length) stands next to a day number ("d" or
// "dd"), looking back first, then ahead, and so takes its genitive form.
bool NextToDayNumber(std::string_view format, std::size_t index, std::size_t length) {
    std::size_t i = index;
    while (i > 0 && format[i - 1] != 'd') {
        --i;
    }
    if (i > 0) {
        std::size_t run = 0;
        while (i > 0 && format[i - 1] == 'd') {
            --i;
            ++run;
        }
        // Only the nearest run before the month counts. In "dddd, MMMM" that run of 4 is a weekday
        // name, so the search goes on ahead; in "d. MMMM" the run of 1 makes the month genitive.
        if (run <= 2) {
            return true;
        }
    }
    i = format.find('d', index + length);
    return i != std::string_view::npos && RunLength(format, i) <= 2;
}

// A quoted literal starting at format[index]; returns its length in the format, quotes
// included.
std::size_t AppendQuoted(std::string_view format, std::size_t index, std::string& out) {
    // The quote that opens the literal also closes it, and a backslash copies the next character
    // as it is. An unclosed quote or a trailing backslash throws; "'at'" appends at and returns 4.
    const char quote = format[index];
    std::size_t pos = index + 1;
    while (pos < format.size()) {
        const char ch = format[pos++];
        if (ch == quote) {
            return pos - index;
        }
        if (ch == '\\') {
            if (pos >= format.size()) {
                throw FormatException(std::string(InvalidFormat));
            }
            out += format[pos++];
        } else {
            out += ch;
        }
    }
    throw FormatException(std::string(InvalidFormat));
}

// The value's date in the culture's calendar, converted at most once and only when the pattern
// has a date field: a time of day alone never needs it.
class CalendarDate {
public:
    // Holds references, so it must not outlive the value and calendar it was given.
    CalendarDate(const DateTime& value, const Calendar& calendar)
        : value_(value), calendar_(calendar) {}

    const Calendar::Date& Get() {
        if (!date_) {
            date_ = calendar_.DateOf(value_);
        }
        return *date_;
    }

private:
    const DateTime& value_;
    const Calendar& calendar_;
    std::optional<Calendar::Date> date_;
};

void AppendMonth(std::string& out, int month, std::string_view format, std::size_t index,
                 std::size_t length, const DateTimeFormatInfo& info) {
    // One or two M's write the number, three write the abbreviated name, and four or more write
    // the full name.
    if (length <= 2) {
        AppendDigits(out, month, length);
        return;
    }
    // Genitive only when the culture has distinct genitive names and a day number stands nearby.
    const bool genitive = info.UseGenitiveMonth() && NextToDayNumber(format, index, length);
    const auto& names = length == 3 ? (genitive ? info.AbbreviatedMonthGenitiveNames()
                                                : info.AbbreviatedMonthNames())
                                    : (genitive ? info.MonthGenitiveNames() : info.MonthNames());
    out += names[static_cast<std::size_t>(month - 1)];
}

void AppendFraction(std::string& out, const DateTime& value, char letter, std::size_t length) {
    if (length > MaxFractionDigits) {
        throw FormatException(std::string(InvalidFormat));
    }
    // The ticks within the second, 0..9999999. Each digit short of seven drops the last one, so
    // the result is truncated: 1234567 with "ff" gives 12.
    long long fraction = value.Ticks() % DateTime::TicksPerSecond;
    for (std::size_t i = length; i < MaxFractionDigits; ++i) {
        fraction /= 10;
    }
    std::size_t digits = length;
    if (letter == 'F') {
        // 'F' drops trailing zeros: 1200000 with "FFF" gives 120, then 12.
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        if (digits == 0) {
            // Nothing to show, and a decimal point before it would dangle.
            if (!out.empty() && out.back() == '.') {
                out.pop_back();
            }
            return;
        }
    }
    AppendDigits(out, fraction, digits);
}

std::string FormatCustom(const DateTime& value, CalendarDate& date, std::string_view format,
                         const DateTimeFormatInfo& info) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        std::size_t length = RunLength(format, i);
        switch (ch) {
            case 'h': {
                const int hour12 = value.Hour() % 12;
                // Midnight and noon show as 12. The widths of h, H, m and s stop at two digits, so
                // "hhh" still writes two.
                AppendDigits(out, hour12 == 0 ? 12 : hour12, std::min<std::size_t>(length, 2));
                break;
            }
            case 'H':
                AppendDigits(out, value.Hour(), std::min<std::size_t>(length, 2));
                break;
            case 'm':
                AppendDigits(out, value.Minute(), std::min<std::size_t>(length, 2));
                break;
            case 's':
                AppendDigits(out, value.Second(), std::min<std::size_t>(length, 2));
                break;
            case 'f':
            case 'F':
                AppendFraction(out, value, ch, length);
                break;
            case 't': {
                const std::string& designator =
                    value.Hour() < 12 ? info.AMDesignator() : info.PMDesignator();
                // A single 't' writes the designator's first character; more than one writes all
                // of it.
                out += length == 1 ? FirstCharacter(designator) : std::string_view(designator);
                break;
            }
            case 'd':
                if (length <= 2) {
                    AppendDigits(out, date.Get().Day, length);
                } else {
                    const auto& names = length == 3 ? info.AbbreviatedDayNames() : info.DayNames();
                    // Weekday names come from the DateTime itself, not from the culture's calendar
                    // date.
                    out += names[static_cast<std::size_t>(value.DayOfWeek())];
                }
                break;
            case 'M':
                AppendMonth(out, date.Get().Month, format, i, length, info);
                break;
            case 'y': {
                const int year = date.Get().Year;
                // Two letters or fewer write the year mod 100; more pad the full year, so "yyyy"
                // for year 5 gives "0005".
                AppendDigits(out, length <= 2 ? year % 100 : year, length);
                break;
            }
            // A run of g's of any length writes the era once.
            case 'g':
                out += info.EraName();
                break;
            case 'z':
            case 'K':
                // Time zone offsets: nothing here writes them, and a letter must not stand in.
                throw FormatException(
                    fmt::format("The format specifier '{}' is not supported.", ch));
            // Each ':' or '/' is taken alone, so "::" writes the separator twice.
            case ':':
                out += info.TimeSeparator();
                length = 1;
                break;
            case '/':
                out += info.DateSeparator();
                length = 1;
                break;
            case '\'':
            case '"':
                length = AppendQuoted(format, i, out);
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    throw FormatException(std::string(InvalidFormat));
                }
                // '%' formats the next character alone as a custom pattern, so "%d" gives the day
                // number where "d" alone is the short date format. The shared CalendarDate keeps
                // the calendar conversion to one.
                out += FormatCustom(value, date, format.substr(i + 1, 1), info);
                length = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) {
                    throw FormatException(std::string(InvalidFormat));
                }
                // Writes the next character as it is, even a pattern letter.
                out += format[i + 1];
                length = 2;
                break;
            default:
                // Any other character is copied as a literal.
                out += ch;
                length = 1;
                break;
        }
        i += length;
    }
    return out;
}

std::string FormatCustom(const DateTime& value, std::string_view format,
                         const DateTimeFormatInfo& info) {
    CalendarDate date(value, info.Calendar());
    return FormatCustom(value, date, format, info);
}

}  // namespace

std::string FormatDateTime(const DateTime& value, std::string_view format,
                           const CultureInfo& culture) {
    const DateTimeFormatInfo& info = culture.DateTimeFormat();
    // An empty format means "G", short date plus long time.
    if (format.empty()) {
        format = "G";
    }
    // Any format longer than one character is custom, so a one-letter custom pattern needs '%'.
    if (format.size() > 1) {
        return FormatCustom(value, format, info);
    }
    switch (format[0]) {
        case 'd':
            return FormatCustom(value, info.ShortDatePattern(), info);
        case 'D':
            return FormatCustom(value, info.LongDatePattern(), info);
        case 'f':
            return FormatCustom(value, info.LongDatePattern() + " " + info.ShortTimePattern(),
                                info);
        case 'F':
            return FormatCustom(value, info.FullDateTimePattern(), info);
        case 'g':
            return FormatCustom(value, info.ShortDatePattern() + " " + info.ShortTimePattern(),
                                info);
        case 'G':
            return FormatCustom(value, info.ShortDatePattern() + " " + info.LongTimePattern(),
                                info);
        case 'm':
        case 'M':
            return FormatCustom(value, info.MonthDayPattern(), info);
        case 't':
            return FormatCustom(value, info.ShortTimePattern(), info);
        case 'T':
            return FormatCustom(value, info.LongTimePattern(), info);
        case 'y':
        case 'Y':
            return FormatCustom(value, info.YearMonthPattern(), info);
        // 's' and 'u' use the invariant data whatever the culture. 'u' writes a literal Z and does
        // not convert the value.
        case 's':
            return FormatCustom(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss",
                                DateTimeFormatInfo::InvariantInfo());
        case 'u':
            return FormatCustom(value, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'",
                                DateTimeFormatInfo::InvariantInfo());
        // Any other single letter throws.
        default:
            throw FormatException(std::string(InvalidFormat));
    }
}

std::string FormatDateTime(const DateTime& value, std::string_view format) {
    // Reads the process-wide current culture at the time of the call.
    return FormatDateTime(value, format, CultureInfo::CurrentCulture());
}

}  // namespace Runtime
