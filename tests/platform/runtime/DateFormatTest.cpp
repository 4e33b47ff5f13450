/*
 * Tests FormatDateTime with the standard one-letter formats and custom patterns in several
 * cultures, using one sample instant. Each FormatCase row runs through the single parameterized
 * test, which resolves the culture by name. Further tests cover the 12-hour clock, empty
 * fractions, malformed formats that must throw, the current-culture overload, and the patterns a
 * DateTimeFormatInfo reports for each culture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/DateTimeFormatting.h"
#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

// Tuesday, 5 March 2024, 14:07:09.123 and four more ticks.
const DateTime Sample = DateTime(2024, 3, 5, 14, 7, 9, 123).AddTicks(4);

struct FormatCase {
    const char* culture;
    const char* format;
    const char* expected;
};

class DateFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatTest, FormatsInTheCulture) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatDateTime(Sample, c.format, CultureInfo::GetCultureInfo(c.culture)), c.expected);
}

// The empty format writes the same as "G". "s" and "u" are the sortable forms and carry no
// culture-specific names.
INSTANTIATE_TEST_SUITE_P(
    StandardEnglishUs, DateFormatTest,
    testing::Values(FormatCase{"en-US", "d", "3/5/2024"},
                    FormatCase{"en-US", "D", "Tuesday, March 5, 2024"},
                    FormatCase{"en-US", "t", "2:07 PM"}, FormatCase{"en-US", "T", "2:07:09 PM"},
                    FormatCase{"en-US", "f", "Tuesday, March 5, 2024 2:07 PM"},
                    FormatCase{"en-US", "F", "Tuesday, March 5, 2024 2:07:09 PM"},
                    FormatCase{"en-US", "g", "3/5/2024 2:07 PM"},
                    FormatCase{"en-US", "G", "3/5/2024 2:07:09 PM"},
                    FormatCase{"en-US", "", "3/5/2024 2:07:09 PM"},
                    FormatCase{"en-US", "M", "March 5"}, FormatCase{"en-US", "m", "March 5"},
                    FormatCase{"en-US", "Y", "March 2024"}, FormatCase{"en-US", "y", "March 2024"},
                    FormatCase{"en-US", "s", "2024-03-05T14:07:09"},
                    FormatCase{"en-US", "u", "2024-03-05 14:07:09Z"}));

INSTANTIATE_TEST_SUITE_P(
    StandardGerman, DateFormatTest,
    testing::Values(FormatCase{"de-DE", "d", "05.03.2024"},
                    FormatCase{"de-DE", "D", "Dienstag, 5. M\u00E4rz 2024"},
                    FormatCase{"de-DE", "t", "14:07"}, FormatCase{"de-DE", "T", "14:07:09"},
                    FormatCase{"de-DE", "f", "Dienstag, 5. M\u00E4rz 2024 14:07"},
                    FormatCase{"de-DE", "F", "Dienstag, 5. M\u00E4rz 2024 14:07:09"},
                    FormatCase{"de-DE", "g", "05.03.2024 14:07"},
                    FormatCase{"de-DE", "G", "05.03.2024 14:07:09"},
                    FormatCase{"de-DE", "M", "5. M\u00E4rz"},
                    FormatCase{"de-DE", "Y", "M\u00E4rz 2024"},
                    FormatCase{"de-DE", "s", "2024-03-05T14:07:09"}));

// The culture named by the empty string pads the day and month ("03/05/2024", "March 05") and
// writes its year-month pattern year first. sv-SE shows a culture's own PM designator "em".
INSTANTIATE_TEST_SUITE_P(StandardOthers, DateFormatTest,
                         testing::Values(FormatCase{"", "d", "03/05/2024"},
                                         FormatCase{"", "F", "Tuesday, 05 March 2024 14:07:09"},
                                         FormatCase{"", "M", "March 05"},
                                         FormatCase{"", "Y", "2024 March"},
                                         FormatCase{"fr-FR", "d", "05/03/2024"},
                                         FormatCase{"fr-FR", "D", "mardi 5 mars 2024"},
                                         FormatCase{"sv-SE", "d", "2024-03-05"},
                                         FormatCase{"sv-SE", "t", "14:07"},
                                         FormatCase{"sv-SE", "hh:mm tt", "02:07 em"}));

// A single y is the year modulo 100 without padding (24). yyy and yyyyy pad to at least three and
// five digits (2024, 02024). F letters drop trailing zeros, so ffff gives 1230 and FFFF gives 123.
// 'o''clock' is two quoted pieces and writes "oclock". A backslash makes the next character
// literal, % lets a single letter stand alone as a custom format, and # is written as is.
INSTANTIATE_TEST_SUITE_P(
    Custom, DateFormatTest,
    testing::Values(
        FormatCase{"en-US", "yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.123"},
        FormatCase{"en-US", "y yy yyy yyyyy", "24 24 2024 02024"},
        FormatCase{"en-US", "M MM MMM MMMM", "3 03 Mar March"},
        FormatCase{"en-US", "d dd ddd dddd", "5 05 Tue Tuesday"},
        FormatCase{"en-US", "h hh hhh H HH", "2 02 02 14 14"},
        FormatCase{"en-US", "m mm s ss", "7 07 9 09"}, FormatCase{"en-US", "t tt", "P PM"},
        FormatCase{"en-US", "fffffff FFFFFFF f F", "1230004 1230004 1 1"},
        FormatCase{"en-US", "ffff FFFF", "1230 123"},
        FormatCase{"en-US", "'at' h 'o''clock'", "at 2 oclock"},
        FormatCase{"en-US", "\"d\" d \\d \\\\", "d 5 d \\"},
        FormatCase{"en-US", "'it\\'s' h", "it's 2"}, FormatCase{"en-US", "%d", "5"},
        FormatCase{"en-US", "%M/%d", "3/5"}, FormatCase{"en-US", "yyyyMMdd#", "20240305#"},
        // The culture's separators stand for ':' and '/'.
        FormatCase{"de-DE", "dd/MM/yyyy HH:mm", "05.03.2024 14:07"},
        FormatCase{"sv-SE", "yyyy/MM/dd", "2024-03-05"},
        // Next to a day number a month name takes its genitive form where the culture has one.
        FormatCase{"de-DE", "dd MMM yyyy", "05 M\u00E4rz 2024"},
        FormatCase{"de-DE", "MMM yyyy", "M\u00E4r 2024"},
        FormatCase{"de-DE", "ddd, d. MMMM", "Di, 5. M\u00E4rz"}));

// Hour 0 shows as 12 AM and hour 12 as 12 PM. With a zero fraction "FFF" writes nothing and also
// drops the '.' before it, while "fff" writes 000.
TEST(DateFormatEdgeTest, TwelveHourClockAndEmptyFractions) {
    const DateTime midnight(2005, 1, 9);
    const CultureInfo& english = CultureInfo::GetCultureInfo("en-US");
    EXPECT_EQ(FormatDateTime(midnight, "h:mm tt y", english), "12:00 AM 5");
    EXPECT_EQ(FormatDateTime(midnight, "ss.FFF", english), "00");
    EXPECT_EQ(FormatDateTime(midnight, "ss.fff", english), "00.000");
    EXPECT_EQ(FormatDateTime(DateTime(2005, 1, 9, 12, 0, 0), "h tt", english), "12 PM");
}

// Unknown letters, unterminated quotes or escapes, a lone or doubled %, more than seven f or F
// letters, and the zone specifiers zzz, K and %z must all throw FormatException.
TEST(DateFormatEdgeTest, MalformedFormatsThrow) {
    const CultureInfo& english = CultureInfo::GetCultureInfo("en-US");
    for (const char* format : {"Q", "x", "'open", "\"open", "HH\\", "%", "%%", "ffffffff",
                               "FFFFFFFF", "'a\\", "HH:mm zzz", "HH:mm K", "%z"}) {
        EXPECT_THROW(FormatDateTime(Sample, format, english), FormatException) << format;
    }
}

// Without a culture argument the formatter uses the current culture, and the innermost live Scope
// decides it.
TEST(DateFormatEdgeTest, UsesTheCurrentCulture) {
    const CultureInfo::Scope german("de-DE");
    EXPECT_EQ(FormatDateTime(Sample, "d"), "05.03.2024");
    const CultureInfo::Scope english("en-US");
    EXPECT_EQ(FormatDateTime(Sample, "d"), "3/5/2024");
}

// One culture's expected patterns and symbols, compared one by one against its DateTimeFormatInfo.
struct PatternCase {
    const char* culture;
    const char* shortDate;
    const char* longDate;
    const char* shortTime;
    const char* longTime;
    const char* monthDay;
    const char* yearMonth;
    const char* dateSeparator;
    const char* am;
};

class DateFormatPatternTest : public testing::TestWithParam<PatternCase> {};

// ICU's patterns, converted as the class library does on Linux.
INSTANTIATE_TEST_SUITE_P(
    Cultures, DateFormatPatternTest,
    testing::Values(PatternCase{"", "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss",
                                "MMMM dd", "yyyy MMMM", "/", "AM"},
                    PatternCase{"en-US", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt",
                                "MMMM d", "MMMM yyyy", "/", "AM"},
                    PatternCase{"de-DE", "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss",
                                "d. MMMM", "MMMM yyyy", ".", "AM"},
                    PatternCase{"fr-FR", "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss",
                                "d MMMM", "MMMM yyyy", "/", "AM"},
                    PatternCase{"sv-SE", "yyyy-MM-dd", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss",
                                "d MMMM", "MMMM yyyy", "-", "fm"}));

// The full date-time pattern is checked as the long date, one space, then the long time. The time
// separator is ":" in every culture listed.
TEST_P(DateFormatPatternTest, PatternsComeFromIcu) {
    const PatternCase& c = GetParam();
    const DateTimeFormatInfo& info = CultureInfo::GetCultureInfo(c.culture).DateTimeFormat();
    EXPECT_EQ(info.ShortDatePattern(), c.shortDate);
    EXPECT_EQ(info.LongDatePattern(), c.longDate);
    EXPECT_EQ(info.ShortTimePattern(), c.shortTime);
    EXPECT_EQ(info.LongTimePattern(), c.longTime);
    EXPECT_EQ(info.FullDateTimePattern(), std::string(c.longDate) + " " + c.longTime);
    EXPECT_EQ(info.MonthDayPattern(), c.monthDay);
    EXPECT_EQ(info.YearMonthPattern(), c.yearMonth);
    EXPECT_EQ(info.DateSeparator(), c.dateSeparator);
    EXPECT_EQ(info.TimeSeparator(), ":");
    EXPECT_EQ(info.AMDesignator(), c.am);
}

}  // namespace
}  // namespace Runtime
