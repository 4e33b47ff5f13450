/*
 * Tests Double::TryParse under several cultures' rules. Each DoubleCase row names a culture, the
 * text and the expected value, or nullopt when parsing must fail. The single parameterized test
 * checks that failure leaves 0 in the result, NaN is matched with isnan, and the sign of zero and
 * infinity is checked with signbit. Two more tests cover the current-culture overload and a text
 * with no value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Double.h"

namespace Runtime {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The text is a std::string so that rows built with the "s" literal keep their embedded NUL bytes.
struct DoubleCase {
    const char* culture;
    std::string text;
    std::optional<double> expected;  // nullopt: the parse fails
};

// GoogleTest prints parameters with this. Control and non-ASCII bytes are shown as \x plus hex, so
// "123\0" appears as "123\x0" and failing rows stay readable.
void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << "[" << c.culture << "] \"";
    for (const char ch : c.text) {
        // Casting to unsigned char keeps bytes of 0x80 and above from reading as negative.
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7F) {
            *os << "\\x" << std::hex << (static_cast<unsigned>(ch) & 0xFF) << std::dec;
        } else {
            *os << ch;
        }
    }
    *os << "\"";
}

class NumberDoubleParseTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(NumberDoubleParseTest, ParsesByTheCultureRules) {
    const DoubleCase& c = GetParam();
    // The value is preset to something neither a success nor a failure would write, so the test
    // sees TryParse overwrite it.
    double result = 12345;
    const bool parsed = Double::TryParse(c.text, CultureInfo::GetCultureInfo(c.culture), result);
    ASSERT_EQ(parsed, c.expected.has_value());
    if (!c.expected) {
        EXPECT_EQ(result, 0);
    } else if (std::isnan(*c.expected)) {
        EXPECT_TRUE(std::isnan(result));
    } else {
        EXPECT_EQ(result, *c.expected);
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so only signbit tells them apart.
        EXPECT_EQ(std::signbit(result), std::signbit(*c.expected));
    }
}

using namespace std::string_literals;

// 9007199254740993 lies halfway between two doubles and rounds to ...992. The long fraction with
// e30 gives exactly 1.0, so digits and exponent are combined before rounding. In the invariant
// culture a comma is the group separator, which is why "1,5" reads as 15. A value too large or too
// small succeeds as infinity or zero with its sign kept, as -1e-400 gives -0.0.
INSTANTIATE_TEST_SUITE_P(
    Invariant, NumberDoubleParseTest,
    testing::Values(
        DoubleCase{"", "0", 0.0}, DoubleCase{"", "1", 1.0}, DoubleCase{"", "-1.5", -1.5},
        DoubleCase{"", "+1.5", 1.5}, DoubleCase{"", ".5", 0.5}, DoubleCase{"", "5.", 5.0},
        DoubleCase{"", "000123.2500", 123.25}, DoubleCase{"", "-0", -0.0},
        DoubleCase{"", "0.1", 0.1}, DoubleCase{"", "9007199254740993", 9007199254740992.0},
        DoubleCase{"", "1.7976931348623157e308", 1.7976931348623157e308},
        DoubleCase{"", "4.9406564584124654e-324", 4.9406564584124654e-324},
        DoubleCase{"", "0.000000000000000000000000000001e30", 1.0},
        // White space: only tab to carriage return and the space.
        DoubleCase{"", " \t\n\v\f\r1.5 \r\n", 1.5}, DoubleCase{"", "\u00A01", std::nullopt},
        DoubleCase{"", "1\u2003", std::nullopt}, DoubleCase{"", "- 1", std::nullopt},
        // NUL is no white space.
        DoubleCase{"", "123\0"s, std::nullopt}, DoubleCase{"", "1 \0\0"s, std::nullopt},
        DoubleCase{"", "1\0 "s, std::nullopt}, DoubleCase{"", "\0"s, std::nullopt},
        DoubleCase{"",
                   "\0"
                   "1"s,
                   std::nullopt},
        // Separators: a group separator only between two digits before the decimal separator.
        DoubleCase{"", "1,234.5", 1234.5}, DoubleCase{"", "1,5", 15.0},
        DoubleCase{"", "1,2,3", 123.0}, DoubleCase{"", "1,,2", std::nullopt},
        DoubleCase{"", "1,", std::nullopt}, DoubleCase{"", "1, ", std::nullopt},
        DoubleCase{"", "1,.5", std::nullopt}, DoubleCase{"", "1,e5", std::nullopt},
        DoubleCase{"", "-,1", std::nullopt}, DoubleCase{"", ",1", std::nullopt},
        DoubleCase{"", "1.2,3", std::nullopt}, DoubleCase{"", "1.2.3", std::nullopt},
        DoubleCase{"", ".", std::nullopt}, DoubleCase{"", "", std::nullopt},
        DoubleCase{"", "  ", std::nullopt},
        // Exponents.
        DoubleCase{"", "1e5", 1e5}, DoubleCase{"", "1.5E+3 ", 1500.0}, DoubleCase{"", "25e-1", 2.5},
        DoubleCase{"", "1e", std::nullopt}, DoubleCase{"", "1e+", std::nullopt},
        DoubleCase{"", "1e 5", std::nullopt}, DoubleCase{"", "e5", std::nullopt},
        DoubleCase{"", "1e5.5", std::nullopt}, DoubleCase{"", "1e--5", std::nullopt},
        // Out of range: infinity or zero, and the parse succeeds.
        DoubleCase{"", "1e400", Inf}, DoubleCase{"", "-1e400", -Inf},
        DoubleCase{"", "1.7976931348623159e308", Inf}, DoubleCase{"", "1e-400", 0.0},
        DoubleCase{"", "-1e-400", -0.0}, DoubleCase{"", "2e-324", 0.0},
        DoubleCase{"", "1e1000000000", Inf}, DoubleCase{"", "1e-1000000000", 0.0},
        DoubleCase{"", "0e1000000000", 0.0},
        // Signs: one, leading.
        DoubleCase{"", "+-1", std::nullopt}, DoubleCase{"", "--1", std::nullopt},
        DoubleCase{"", "1-", std::nullopt}, DoubleCase{"", "(1)", std::nullopt},
        DoubleCase{"", "\u22121", std::nullopt}, DoubleCase{"", "$1", std::nullopt},
        // Digits are ASCII only.
        DoubleCase{"", "\uFF11", std::nullopt}, DoubleCase{"", "\u0663", std::nullopt},
        DoubleCase{"", "0x10", std::nullopt}, DoubleCase{"", "1_000", std::nullopt},
        // Named values: exactly the culture's symbols, case included, in the number's white space.
        DoubleCase{"", "Infinity", Inf}, DoubleCase{"", "-Infinity", -Inf},
        DoubleCase{"", "NaN", NaN}, DoubleCase{"", " \t-Infinity\r\n", -Inf},
        DoubleCase{"", "\vNaN\f", NaN}, DoubleCase{"", "iNfInItY", std::nullopt},
        DoubleCase{"", "infinity", std::nullopt}, DoubleCase{"", "nan", std::nullopt},
        DoubleCase{"", "+Infinity", std::nullopt}, DoubleCase{"", "-NaN", std::nullopt},
        DoubleCase{"", "+NaN", std::nullopt}, DoubleCase{"", "-infinity", std::nullopt},
        DoubleCase{"", "\u00A0NaN", std::nullopt}, DoubleCase{"", "NaN\u2003", std::nullopt},
        DoubleCase{"", "NaN\0"s, std::nullopt}, DoubleCase{"", "- Infinity", std::nullopt},
        DoubleCase{"", "+-Infinity", std::nullopt}, DoubleCase{"", "\u0131nfinity", std::nullopt},
        DoubleCase{"", "\u221E", std::nullopt}, DoubleCase{"", "Infinity1", std::nullopt},
        DoubleCase{"",
                   "\xFF"
                   "1",
                   std::nullopt}));

// This culture's infinity symbol is the only accepted spelling, so "Infinity" fails, while its
// "NaN" is accepted.
INSTANTIATE_TEST_SUITE_P(
    EnglishUs, NumberDoubleParseTest,
    testing::Values(
        DoubleCase{"en-US", "1,234.56", 1234.56}, DoubleCase{"en-US", "1.234,56", std::nullopt},
        DoubleCase{"en-US", "-12.5e-1", -1.25}, DoubleCase{"en-US", "\u221E", Inf},
        DoubleCase{"en-US", "-\u221E", -Inf}, DoubleCase{"en-US", "+\u221E", std::nullopt},
        DoubleCase{"en-US", "Infinity", std::nullopt},
        DoubleCase{"en-US", "-Infinity", std::nullopt}, DoubleCase{"en-US", "NaN", NaN},
        DoubleCase{"en-US", "\u22121", std::nullopt}, DoubleCase{"en-US", "1 234", std::nullopt},
        DoubleCase{"en-US", "1,000", 1000.0}, DoubleCase{"en-US", "1,234.5", 1234.5},
        DoubleCase{"en-US", "1,", std::nullopt}, DoubleCase{"en-US", "1,.5", std::nullopt},
        DoubleCase{"en-US", "nan", std::nullopt}, DoubleCase{"en-US", "123\0"s, std::nullopt}));

// Here "." groups and "," is decimal. "5." fails because a group separator needs a digit after it,
// and "1,2,3" fails with two decimal separators.
INSTANTIATE_TEST_SUITE_P(
    German, NumberDoubleParseTest,
    testing::Values(
        DoubleCase{"de-DE", "1.234,56", 1234.56}, DoubleCase{"de-DE", "1,5", 1.5},
        DoubleCase{"de-DE", "1.5", 15.0}, DoubleCase{"de-DE", "1.234.567", 1234567.0},
        DoubleCase{"de-DE", ",5", 0.5}, DoubleCase{"de-DE", "5.", std::nullopt},
        DoubleCase{"de-DE", "1.,5", std::nullopt}, DoubleCase{"de-DE", "1..000", std::nullopt},
        DoubleCase{"de-DE", "-1,5e3", -1500.0}, DoubleCase{"de-DE", "1,2,3", std::nullopt},
        DoubleCase{"de-DE", "1,2.3", std::nullopt}, DoubleCase{"de-DE", "-\u221E", -Inf},
        DoubleCase{"de-DE", "nan", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    French, NumberDoubleParseTest,
    testing::Values(DoubleCase{"fr-FR", "1\u202F234,5", 1234.5},
                    // A typed space stands for the narrow no-break group separator.
                    DoubleCase{"fr-FR", "1 234,5", 1234.5},
                    DoubleCase{"fr-FR", "1\u00A0234,5", std::nullopt},
                    DoubleCase{"fr-FR", "1.5", std::nullopt}, DoubleCase{"fr-FR", "-0,25", -0.25},
                    DoubleCase{"fr-FR", " 1 234 ", 1234.0},
                    DoubleCase{"fr-FR", "1 ,5", std::nullopt},
                    DoubleCase{"fr-FR", "1  234", std::nullopt}));

// A plain hyphen is accepted for the culture's minus sign before digits and the exponent, but not
// before the infinity symbol. The separator accepted by fr-FR is refused here, so group separators
// are per culture.
INSTANTIATE_TEST_SUITE_P(
    Swedish, NumberDoubleParseTest,
    testing::Values(
        DoubleCase{"sv-SE", "\u22121,5", -1.5},
        // The hyphen-minus stands for the culture's minus sign.
        DoubleCase{"sv-SE", "-1,5", -1.5}, DoubleCase{"sv-SE", "1\u00A0234,5", 1234.5},
        DoubleCase{"sv-SE", "1 234,5", 1234.5}, DoubleCase{"sv-SE", "1\u202F234", std::nullopt},
        DoubleCase{"sv-SE", "1e\u22122", 0.01}, DoubleCase{"sv-SE", "1e-2", 0.01},
        DoubleCase{"sv-SE", "+1,5", 1.5}, DoubleCase{"sv-SE", "\u221E", Inf},
        DoubleCase{"sv-SE", "\u2212\u221E", -Inf}, DoubleCase{"sv-SE", "-\u221E", std::nullopt},
        DoubleCase{"sv-SE", "\u2212NaN", std::nullopt}, DoubleCase{"sv-SE", "-NaN", std::nullopt},
        DoubleCase{"sv-SE", "+NaN", std::nullopt}, DoubleCase{"sv-SE", "\u2212-1", std::nullopt},
        DoubleCase{"sv-SE", "1.5", std::nullopt}));

// Signs that carry an invisible direction mark are taken without it, as typed; the named values
// still only as the culture writes them.
INSTANTIATE_TEST_SUITE_P(
    DirectionMarks, NumberDoubleParseTest,
    testing::Values(DoubleCase{"he-IL", "\u200E-5", -5.0}, DoubleCase{"he-IL", "-5", -5.0},
                    DoubleCase{"he-IL", "\u200E+5", 5.0}, DoubleCase{"he-IL", "+5", 5.0},
                    DoubleCase{"he-IL", " -1,234.5e-1 ", -123.45},
                    DoubleCase{"he-IL", "2e\u200E-1", 0.2}, DoubleCase{"he-IL", "2e+1", 20.0},
                    DoubleCase{"he-IL", "\u200E5", std::nullopt},
                    DoubleCase{"he-IL", "-\u200E5", std::nullopt},
                    DoubleCase{"he-IL", "--5", std::nullopt},
                    DoubleCase{"he-IL", "\u200E-\u221E", -Inf},
                    DoubleCase{"he-IL", "-\u221E", std::nullopt}, DoubleCase{"ar-EG", "-5", -5.0},
                    DoubleCase{"ar-EG", "\u061C-5", -5.0}, DoubleCase{"ar-EG", "1\u066B5e-1", 0.15},
                    // Persian: the mark and a minus sign that a hyphen stands for.
                    DoubleCase{"fa-IR", "\u200E\u22125", -5.0}, DoubleCase{"fa-IR", "-5", -5.0},
                    DoubleCase{"fa-IR", "\u22125", -5.0}, DoubleCase{"fa-IR", "+5", 5.0},
                    DoubleCase{"ps-AF", "-5", -5.0}, DoubleCase{"ps-AF", "\u200E-\u200E5", -5.0}));

// The overload without a culture uses the current one, so "1,5" is 1.5 in German and 15 in the
// invariant culture.
TEST(NumberDoubleCurrentCultureTest, UsesTheCurrentCulture) {
    double result = 0;
    const CultureInfo::Scope german("de-DE");
    EXPECT_TRUE(Double::TryParse("1,5", result));
    EXPECT_EQ(result, 1.5);
    const CultureInfo::Scope invariant(CultureInfo::InvariantCulture());
    EXPECT_TRUE(Double::TryParse("1,5", result));
    EXPECT_EQ(result, 15.0);
}

// An optional with no value fails like bad text and sets the result to 0.
TEST(NumberDoubleCurrentCultureTest, NullTextIsNoNumber) {
    const CultureInfo::Scope scope(CultureInfo::InvariantCulture());
    double result = 7;
    EXPECT_FALSE(Double::TryParse(std::optional<std::string>(), result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Double::TryParse(std::optional<std::string>("2.5"), result));
    EXPECT_EQ(result, 2.5);
}

}  // namespace
}  // namespace Runtime
