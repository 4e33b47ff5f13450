/*
 * Unit tests for the IcuDatePatterns helpers, which turn ICU-style date and time patterns into the
 * formatter's own pattern letters. NormalizeDate maps date fields and throws for fields with no
 * equivalent. WidenShortYear turns a two-letter year into four letters. ConvertTime maps the day
 * period, and Separator returns the text between fields. Quoted text is left alone throughout.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IcuDatePatterns.h"

namespace Runtime::IcuDatePatterns {
namespace {

TEST(DateFormatIcuPatternsTest, NormalizesDatePatterns) {
    EXPECT_EQ(NormalizeDate("EEEE, MMMM d, y"), "dddd, MMMM d, yyyy");
    EXPECT_EQ(NormalizeDate("E EE EEE EEEEE EEEEEE c e"), "ddd ddd ddd ddd ddd ddd ddd");
    EXPECT_EQ(NormalizeDate("LLLL LLLLL MMMMM"), "MMMM MMM MMM");
    // GGGG becomes the era letter and a lone y becomes yyyy, while yy and yyy keep their widths.
    EXPECT_EQ(NormalizeDate("GGGG y yy yyy"), "g yyyy yy yyy");
    // Text in quotes is copied as it stands, even where its letters are pattern letters.
    EXPECT_EQ(NormalizeDate("d 'de' MMMM 'y' y"), "d 'de' MMMM 'y' yyyy");
}

TEST(DateFormatIcuPatternsTest, AFieldWithNoEquivalentThrows) {
    // A cyclic year, a related Gregorian year, a quarter, a week of the year, a day of the year.
    for (const char* pattern : {"U MMMM d", "r MMMM", "QQQ y", "w y", "D y"}) {
        EXPECT_THROW(NormalizeDate(pattern), ArgumentException) << pattern;
    }
    // A quoted Q is literal text, so only an unquoted field letter throws.
    EXPECT_EQ(NormalizeDate("'Q' d"), "'Q' d");
}

TEST(DateFormatIcuPatternsTest, WidensATwoDigitYear) {
    EXPECT_EQ(WidenShortYear("M/d/yy"), "M/d/yyyy");
    EXPECT_EQ(WidenShortYear("dd.MM.yy"), "dd.MM.yyyy");
    EXPECT_EQ(WidenShortYear("yyyy-MM-dd"), "yyyy-MM-dd");
    // Only a run of exactly two y letters is widened.
    EXPECT_EQ(WidenShortYear("yyy"), "yyy");
    EXPECT_EQ(WidenShortYear("'yy' d"), "'yy' d");
    // After an unterminated quote the rest counts as literal, so its yy is not widened.
    EXPECT_EQ(WidenShortYear("'open yy"), "'open yy");
}

TEST(DateFormatIcuPatternsTest, ConvertsTimePatterns) {
    EXPECT_EQ(ConvertTime("h:mm\u202Fa"), "h:mm tt");
    EXPECT_EQ(ConvertTime("a h:mm:ss"), "tt h:mm:ss");
    EXPECT_EQ(ConvertTime("HH.mm\u00A0'h'"), "HH.mm 'h'");
    // The first day period becomes tt. The second one and B write nothing, which leaves only the
    // surrounding spaces.
    EXPECT_EQ(ConvertTime("h:mm a, a B"), "h:mm tt  ");
}

TEST(DateFormatIcuPatternsTest, FindsSeparators) {
    // The result is the text between the first two runs of the given field letters, with quoted
    // text unquoted, as " h " shows. A pattern with one field gives the empty string.
    EXPECT_EQ(Separator("M/d/yyyy", "dyM"), "/");
    EXPECT_EQ(Separator("dd. MM yyyy", "dyM"), ". ");
    EXPECT_EQ(Separator("HH 'h' mm", "Hhms"), " h ");
    EXPECT_EQ(Separator("yyyy", "dyM"), "");
}

}  // namespace
}  // namespace Runtime::IcuDatePatterns
