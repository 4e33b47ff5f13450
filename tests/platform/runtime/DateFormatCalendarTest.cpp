// Dates in the calendar of the culture that the environment names: day, month, year and era all
// from that one calendar, the names and patterns from ICU, the digits ASCII.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/DateTimeFormatting.h"
#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

// Thursday, 17 December 2026, 11:28:35: 8 Rajab 1448 (Umm al-Qura), 17 December 2569 (Thai
// Buddhist) and 26 Azar 1405 (Persian).
const DateTime Sample(2026, 12, 17, 11, 28, 35);

// Any variable the lookup is asked for other than LANG reads as unset, so only `lang` decides the
// culture, whatever the machine's own environment holds.
const CultureInfo& CultureOfLang(const char* lang) {
    return CultureInfo::FromEnvironment(
        [&](const char* name) { return std::string_view(name) == "LANG" ? lang : nullptr; });
}

// One culture per row: the LANG value, the calendar type name the culture must report, and the
// expected "F" and "d" output for Sample.
struct CalendarCase {
    const char* lang;
    const char* calendar;
    const char* full;       // "F", as the summary page writes the time
    const char* shortDate;  // "d"
};

class DateFormatCalendarTest : public testing::TestWithParam<CalendarCase> {};

// The same instant gives year 1448, 2569 or 1405 outside the Gregorian rows, so the date is
// converted and not only relabelled. fa_IR and ps_AF share the persian calendar but differ in
// their patterns. The "C" and unknown "xx_YY" rows both come out Gregorian with identical text,
// unlike en_US, which adds "AM".
INSTANTIATE_TEST_SUITE_P(
    Cultures, DateFormatCalendarTest,
    testing::Values(
        CalendarCase{"ar_SA.UTF-8", "islamic-umalqura",
                     "\u0627\u0644\u062E\u0645\u064A\u0633\u060C 8 \u0631\u062C\u0628 1448 "
                     "\u0647\u0640 11:28:35 \u0635",
                     "8\u200F\u200F/7\u200F\u200F/1448 \u0647\u0640"},
        CalendarCase{"th_TH.UTF-8", "buddhist",
                     "\u0E27\u0E31\u0E19\u0E1E\u0E24\u0E2B\u0E31\u0E2A\u0E1A\u0E14\u0E35\u0E17"
                     "\u0E35\u0E48 17 \u0E18\u0E31\u0E19\u0E27\u0E32\u0E04\u0E21 \u0E1E.\u0E28. "
                     "2569 11:28:35",
                     "17/12/2569"},
        CalendarCase{"fa_IR.UTF-8", "persian",
                     "1405 \u0622\u0630\u0631 26, \u067E\u0646\u062C\u0634\u0646\u0628\u0647 "
                     "11:28:35",
                     "1405/9/26"},
        CalendarCase{"ps_AF.UTF-8", "persian",
                     "\u067E\u064A\u0646\u0681\u0646\u06CD \u062F AP 1405 \u062F "
                     "\u0644\u06CC\u0646\u062F\u06CD 26 11:28:35",
                     "AP 1405/9/26"},
        CalendarCase{"ja_JP.UTF-8", "gregorian",
                     "2026\u5E7412\u670817\u65E5\u6728\u66DC\u65E5 11:28:35", "2026/12/17"},
        CalendarCase{"he_IL.UTF-8", "gregorian",
                     "\u05D9\u05D5\u05DD \u05D7\u05DE\u05D9\u05E9\u05D9, 17 "
                     "\u05D1\u05D3\u05E6\u05DE\u05D1\u05E8 2026 11:28:35",
                     "17.12.2026"},
        CalendarCase{"de_DE.UTF-8", "gregorian", "Donnerstag, 17. Dezember 2026 11:28:35",
                     "17.12.2026"},
        CalendarCase{"en_US.UTF-8", "gregorian", "Thursday, December 17, 2026 11:28:35 AM",
                     "12/17/2026"},
        CalendarCase{"C", "gregorian", "Thursday, 17 December 2026 11:28:35", "12/17/2026"},
        CalendarCase{"xx_YY.UTF-8", "gregorian", "Thursday, 17 December 2026 11:28:35",
                     "12/17/2026"}));

// The calendar type is checked before formatting, so a wrong calendar is reported as such rather
// than as a mismatched string.
TEST_P(DateFormatCalendarTest, WritesTheDateInTheCulturesCalendar) {
    const CalendarCase& c = GetParam();
    const CultureInfo& culture = CultureOfLang(c.lang);
    EXPECT_EQ(culture.DateTimeFormat().Calendar().Type(), c.calendar);
    EXPECT_EQ(FormatDateTime(Sample, "F", culture), c.full);
    EXPECT_EQ(FormatDateTime(Sample, "d", culture), c.shortDate);
}

// "g" and "gg" write the same era name. The Thai era follows the Buddhist year 2569, while en-US
// and the invariant culture write the one Gregorian era differently ("AD" and "A.D.").
TEST(DateFormatCalendarEdgeTest, TheEraIsTheCalendars) {
    EXPECT_EQ(FormatDateTime(Sample, "g gg yyyy", CultureInfo::GetCultureInfo("th-TH")),
              "\u0E1E.\u0E28. \u0E1E.\u0E28. 2569");
    EXPECT_EQ(FormatDateTime(Sample, "gg yyyy", CultureInfo::GetCultureInfo("en-US")), "AD 2026");
    EXPECT_EQ(FormatDateTime(Sample, "gg yyyy", CultureInfo::InvariantCulture()), "A.D. 2026");
}

// Each result comes from converting the whole date, not from adding to the day number. Twelve
// hours on is 23:28 on the same Gregorian day and stays the 8th. Thirty days on gives 1448-08-08,
// so this calendar's month 7 has 30 days here.
TEST(DateFormatCalendarEdgeTest, EachDayIsConvertedAfresh) {
    const CultureInfo& saudi = CultureInfo::GetCultureInfo("ar-SA");
    EXPECT_EQ(FormatDateTime(Sample, "yyyy-MM-dd", saudi), "1448-07-08");
    EXPECT_EQ(FormatDateTime(Sample.AddDays(1), "yyyy-MM-dd", saudi), "1448-07-09");
    EXPECT_EQ(FormatDateTime(Sample.AddHours(12), "yyyy-MM-dd", saudi), "1448-07-08");
    EXPECT_EQ(FormatDateTime(Sample.AddDays(30), "yyyy-MM-dd", saudi), "1448-08-08");
}

// With the ca-gregory keyword, the Thai day and month names are written with the Gregorian year
// 2026 and an era that differs from the Buddhist one above.
TEST(DateFormatCalendarEdgeTest, AKeywordChoosesTheCalendarOfTheNamesToo) {
    EXPECT_EQ(FormatDateTime(Sample, "D", CultureInfo::GetCultureInfo("th-TH-u-ca-gregory")),
              "\u0E27\u0E31\u0E19\u0E1E\u0E24\u0E2B\u0E31\u0E2A\u0E1A\u0E14\u0E35\u0E17\u0E35"
              "\u0E48 17 \u0E18\u0E31\u0E19\u0E27\u0E32\u0E04\u0E21 \u0E04.\u0E28. 2026");
    // Leap months and many eras are more than the culture's names and the formatter can write.
    for (const char* name : {"he-IL-u-ca-hebrew", "ja-JP-u-ca-japanese", "zh-CN-u-ca-chinese"}) {
        // The refusal comes when the culture is created, before anything is formatted.
        EXPECT_THROW(CultureInfo::GetCultureInfo(name), ArgumentException) << name;
    }
}

// The Buddhist year is the Gregorian year plus 543 over the whole range. Year 1 gives 0544, padded
// to four digits, and 9999 gives 10542, five digits. 10 October 1582 formats normally because the
// proleptic calendar has no day gap at the 1582 reform.
TEST(DateFormatCalendarEdgeTest, BuddhistYearsAreProlepticGregorianOnes) {
    const CultureInfo& thai = CultureInfo::GetCultureInfo("th-TH");
    EXPECT_EQ(FormatDateTime(DateTime::MinValue(), "d", thai), "1/1/0544");
    EXPECT_EQ(FormatDateTime(DateTime(1582, 10, 10), "d", thai), "10/10/2125");
    EXPECT_EQ(FormatDateTime(DateTime::MaxValue(), "d", thai), "31/12/10542");
}

// DateTime::MinValue lies before Persian year 1, so converting it throws. 622-03-22 already falls
// in year 1, written "0001".
TEST(DateFormatCalendarEdgeTest, ADateBeforeTheCalendarsFirstYearThrows) {
    const CultureInfo& persian = CultureInfo::GetCultureInfo("fa-IR");
    EXPECT_THROW(FormatDateTime(DateTime::MinValue(), "d", persian), ArgumentOutOfRangeException);
    // A time of day alone needs no date.
    EXPECT_EQ(FormatDateTime(DateTime::MinValue(), "T", persian), "0:00:00");
    EXPECT_EQ(FormatDateTime(DateTime(622, 3, 22), "yyyy", persian), "0001");
}

}  // namespace
}  // namespace Runtime
