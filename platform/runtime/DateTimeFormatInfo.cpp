/*
 * Builds a culture's date and time data, either from a fixed English set or by asking ICU about a
 * locale. One date formatter supplies the era, day, month and AM/PM names as symbols. Formatters
 * opened at chosen styles, and the pattern generator, supply the standard patterns, each converted
 * through IcuDatePatterns. Complete then derives the full pattern, the separators and the genitive
 * flag from those fields, so it runs after every other field is set. A failure to open a formatter
 * or read a pattern throws ArgumentException; a symbol that cannot be read becomes an empty
 * string.
 */
#include "platform/runtime/DateTimeFormatInfo.h"

#include <fmt/format.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <memory>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IcuDatePatterns.h"
#include "platform/runtime/IcuText.h"

namespace Runtime {
namespace {

// Deleters for unique_ptr, so every ICU object is closed even when a later Check throws.
struct DateFormatCloser {
    void operator()(UDateFormat* format) const { udat_close(format); }
};
struct PatternGeneratorCloser {
    void operator()(UDateTimePatternGenerator* generator) const { udatpg_close(generator); }
};
using DateFormatPtr = std::unique_ptr<UDateFormat, DateFormatCloser>;

void Check(UErrorCode status, const std::string& localeId, std::string_view what) {
    if (U_FAILURE(status)) {
        throw ArgumentException(
            fmt::format("ICU has no {} for locale '{}': {}.", what, localeId, u_errorName(status)));
    }
}

// udat_open takes the time style first. UDAT_NONE on one side gives a formatter for the other side
// alone.
DateFormatPtr OpenFormat(const std::string& localeId, UDateFormatStyle timeStyle,
                         UDateFormatStyle dateStyle) {
    UErrorCode status = U_ZERO_ERROR;
    DateFormatPtr format(
        udat_open(timeStyle, dateStyle, localeId.c_str(), nullptr, 0, nullptr, 0, &status));
    Check(status, localeId, "date format");
    return format;
}

std::string Pattern(const std::string& localeId, UDateFormatStyle timeStyle,
                    UDateFormatStyle dateStyle) {
    const DateFormatPtr format = OpenFormat(localeId, timeStyle, dateStyle);
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    // Asks for non-localized pattern letters. A pattern longer than 256 units sets an overflow
    // error, which Check turns into ArgumentException.
    const int32_t length = udat_toPattern(format.get(), false, buffer, 256, &status);
    Check(status, localeId, "date pattern");
    return IcuText::ToUtf8(std::u16string_view(buffer, static_cast<std::size_t>(length)));
}

// The skeleton names only the fields and their widths; the generator returns them in the locale's
// order, with its punctuation.
std::string BestPattern(const std::string& localeId, std::u16string_view skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, PatternGeneratorCloser> generator(
        udatpg_open(localeId.c_str(), &status));
    Check(status, localeId, "date pattern generator");
    UChar buffer[256];
    const int32_t length =
        udatpg_getBestPattern(generator.get(), skeleton.data(),
                              static_cast<int32_t>(skeleton.size()), buffer, 256, &status);
    Check(status, localeId, "date skeleton pattern");
    return IcuText::ToUtf8(std::u16string_view(buffer, static_cast<std::size_t>(length)));
}

// A failure, such as a name over 128 units, yields an empty string instead of an exception, which
// leaves that one name blank.
std::string SymbolAt(const UDateFormat* format, UDateFormatSymbolType type, int32_t index) {
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_getSymbols(format, type, index, buffer, 128, &status);
    if (U_FAILURE(status)) {
        return {};
    }
    return IcuText::ToUtf8(std::u16string_view(buffer, static_cast<std::size_t>(length)));
}

template <std::size_t N>
void ReadSymbols(const UDateFormat* format, UDateFormatSymbolType type, int32_t first,
                 std::array<std::string, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = SymbolAt(format, type, first + static_cast<int32_t>(i));
    }
}

}  // namespace

const DateTimeFormatInfo& DateTimeFormatInfo::InvariantInfo() {
    // Built once, on the first call, and kept; the calendar stays the member's Gregorian default.
    static const DateTimeFormatInfo invariant = [] {
        DateTimeFormatInfo info;
        info.eraName_ = "A.D.";
        info.dayNames_ = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
        info.abbreviatedDayNames_ = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        info.monthNames_ = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
        info.abbreviatedMonthNames_ = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // The genitive arrays copy the plain ones, so Complete leaves UseGenitiveMonth false.
        info.monthGenitiveNames_ = info.monthNames_;
        info.abbreviatedMonthGenitiveNames_ = info.abbreviatedMonthNames_;
        info.amDesignator_ = "AM";
        info.pmDesignator_ = "PM";
        info.shortDatePattern_ = "MM/dd/yyyy";
        info.longDatePattern_ = "dddd, dd MMMM yyyy";
        info.shortTimePattern_ = "HH:mm";
        info.longTimePattern_ = "HH:mm:ss";
        info.monthDayPattern_ = "MMMM dd";
        info.yearMonthPattern_ = "yyyy MMMM";
        info.Complete();
        return info;
    }();
    return invariant;
}

DateTimeFormatInfo DateTimeFormatInfo::FromLocale(const std::string& localeId) {
    DateTimeFormatInfo info;
    // ICU's names and patterns of a locale are those of its default calendar, as is this one.
    info.calendar_ = Runtime::Calendar::FromLocale(localeId);
    // One formatter in the locale's default styles supplies all the names below.
    const DateFormatPtr format = OpenFormat(localeId, UDAT_DEFAULT, UDAT_DEFAULT);
    // The last era is the current one.
    info.eraName_ =
        SymbolAt(format.get(), UDAT_ERAS, udat_countSymbols(format.get(), UDAT_ERAS) - 1);
    // ICU numbers weekdays from 1 (Sunday); months from 0.
    ReadSymbols(format.get(), UDAT_STANDALONE_WEEKDAYS, 1, info.dayNames_);
    ReadSymbols(format.get(), UDAT_STANDALONE_SHORT_WEEKDAYS, 1, info.abbreviatedDayNames_);
    ReadSymbols(format.get(), UDAT_STANDALONE_MONTHS, 0, info.monthNames_);
    ReadSymbols(format.get(), UDAT_STANDALONE_SHORT_MONTHS, 0, info.abbreviatedMonthNames_);
    // UDAT_MONTHS and UDAT_SHORT_MONTHS are the forms used inside a date and become the genitive
    // names; the standalone forms above are the plain ones.
    ReadSymbols(format.get(), UDAT_MONTHS, 0, info.monthGenitiveNames_);
    ReadSymbols(format.get(), UDAT_SHORT_MONTHS, 0, info.abbreviatedMonthGenitiveNames_);
    // Index 0 is the morning designator and 1 the afternoon one.
    info.amDesignator_ = SymbolAt(format.get(), UDAT_AM_PMS, 0);
    info.pmDesignator_ = SymbolAt(format.get(), UDAT_AM_PMS, 1);

    using namespace IcuDatePatterns;
    // The short and full date styles give the short and long date patterns; the short and medium
    // time styles give the short and long time patterns.
    info.shortDatePattern_ =
        WidenShortYear(NormalizeDate(Pattern(localeId, UDAT_NONE, UDAT_SHORT)));
    info.longDatePattern_ = NormalizeDate(Pattern(localeId, UDAT_NONE, UDAT_FULL));
    info.shortTimePattern_ = ConvertTime(Pattern(localeId, UDAT_SHORT, UDAT_NONE));
    info.longTimePattern_ = ConvertTime(Pattern(localeId, UDAT_MEDIUM, UDAT_NONE));
    info.monthDayPattern_ = NormalizeDate(BestPattern(localeId, u"MMMMd"));
    info.yearMonthPattern_ = NormalizeDate(BestPattern(localeId, u"yMMMM"));
    // Complete must come last, because it reads the patterns and names set above.
    info.Complete();
    return info;
}

void DateTimeFormatInfo::Complete() {
    // The full pattern joins the long date and long time patterns with one space. The separators
    // are read from the short date and long time patterns.
    fullDateTimePattern_ = longDatePattern_ + " " + longTimePattern_;
    dateSeparator_ = IcuDatePatterns::Separator(shortDatePattern_, "dyM");
    timeSeparator_ = IcuDatePatterns::Separator(longTimePattern_, "Hhms");
    // True when either the full set or the abbreviated set differs, so one distinct set turns
    // genitive lookup on for both widths.
    useGenitiveMonth_ = monthNames_ != monthGenitiveNames_ ||
                        abbreviatedMonthNames_ != abbreviatedMonthGenitiveNames_;
}

}  // namespace Runtime
