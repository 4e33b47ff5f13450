/*
 * Table-driven checks of Int32::TryParse under the invariant culture and several named cultures.
 * Each Int32Case names a culture, a text and the value expected, or nullopt when the parse must
 * fail. The parameterized test looks the culture up by name, parses, and compares both the success
 * flag and the out value, so a failed parse must also leave zero in the out value. Two plain tests
 * cover the overloads that read the current culture set through CultureInfo::Scope, one of them
 * taking an optional string whose absence counts as failure.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Int32.h"

namespace Runtime {
namespace {

struct Int32Case {
    const char* culture;
    std::string text;
    std::optional<std::int32_t> expected;  // nullopt: the parse fails
};

// gtest finds this overload by argument-dependent lookup when it prints a case, for example after
// a failure. Bytes below 0x20 or from 0x7F up are written as hex escapes, so NUL, control
// characters and the bytes of multibyte UTF-8 letters stay visible: the text "42\0" prints as
// 42\x0.
void PrintTo(const Int32Case& c, std::ostream* os) {
    *os << "[" << c.culture << "] \"";
    for (const char ch : c.text) {
        // char may be signed, so a byte such as 0xC2 arrives as -62; converting it to unsigned and
        // masking with 0xFF brings back C2 for printing.
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7F) {
            *os << "\\x" << std::hex << (static_cast<unsigned>(ch) & 0xFF) << std::dec;
        } else {
            *os << ch;
        }
    }
    *os << "\"";
}

class NumberInt32ParseTest : public testing::TestWithParam<Int32Case> {};

TEST_P(NumberInt32ParseTest, ParsesByTheCultureRules) {
    const Int32Case& c = GetParam();
    // Seeded with a nonzero value so the check below catches a TryParse that leaves the out value
    // untouched on failure, where the case expects the 0 that value_or supplies.
    std::int32_t result = 12345;
    const bool parsed = Int32::TryParse(c.text, CultureInfo::GetCultureInfo(c.culture), result);
    // ASSERT stops the test here, so a wrong success flag is not followed by a second, misleading
    // value failure.
    ASSERT_EQ(parsed, c.expected.has_value());
    EXPECT_EQ(result, c.expected.value_or(0));
}

using namespace std::string_literals;

// The empty culture name fixes the basic grammar. Leading and trailing ASCII white space is
// allowed, and one ASCII sign may sit right before the digits. After that only decimal digits are
// accepted, any number of leading zeros, and the value must lie in the 32-bit range. Texts with
// embedded NUL bytes are built with the s literal so the NUL survives in std::string, and every
// one of them fails. The minimum is written -2147483647 - 1 because 2147483648 does not fit an
// int, so -2147483648 would not have type int.
INSTANTIATE_TEST_SUITE_P(
    Invariant, NumberInt32ParseTest,
    testing::Values(
        Int32Case{"", "0", 0}, Int32Case{"", "123", 123}, Int32Case{"", "-123", -123},
        Int32Case{"", "+123", 123}, Int32Case{"", "-0", 0}, Int32Case{"", "000000000000042", 42},
        Int32Case{"", "2147483647", 2147483647}, Int32Case{"", "-2147483648", -2147483647 - 1},
        Int32Case{"", "-00002147483648", -2147483647 - 1},
        Int32Case{"", "2147483648", std::nullopt}, Int32Case{"", "-2147483649", std::nullopt},
        Int32Case{"", "99999999999", std::nullopt}, Int32Case{"", "4294967296", std::nullopt},
        // White space: only tab to carriage return and the space.
        Int32Case{"", " \t\n\v\f\r42 \r\n", 42}, Int32Case{"", "\u00A042", std::nullopt},
        Int32Case{"", "42\u2003", std::nullopt}, Int32Case{"", "", std::nullopt},
        Int32Case{"", "   ", std::nullopt},
        // NUL is no white space.
        Int32Case{"", "123\0"s, std::nullopt}, Int32Case{"", "42 \0\0"s, std::nullopt},
        Int32Case{"", "42\0 "s, std::nullopt}, Int32Case{"", "\0"s, std::nullopt},
        Int32Case{"", "0\0"s, std::nullopt}, Int32Case{"", "99999999999\0"s, std::nullopt},
        // Sign: one, leading, right before the digits.
        Int32Case{"", "-", std::nullopt}, Int32Case{"", "+", std::nullopt},
        Int32Case{"", "- 1", std::nullopt}, Int32Case{"", "--1", std::nullopt},
        Int32Case{"", "+-1", std::nullopt}, Int32Case{"", "1-", std::nullopt},
        Int32Case{"", "(1)", std::nullopt}, Int32Case{"", "\u22121", std::nullopt},
        // No separators, exponent or other digits.
        Int32Case{"", "1.0", std::nullopt}, Int32Case{"", "1,000", std::nullopt},
        Int32Case{"", "1e3", std::nullopt}, Int32Case{"", "0x1F", std::nullopt},
        Int32Case{"", "\uFF11", std::nullopt}, Int32Case{"", "12a", std::nullopt},
        Int32Case{"", "99999999999a", std::nullopt}));

// The culture decides which sign characters count: en-US refuses U+2212 while sv-SE takes it as
// well as the ASCII hyphen and plus. Neither de-DE nor fr-FR lets its group separator through.
INSTANTIATE_TEST_SUITE_P(
    Cultures, NumberInt32ParseTest,
    testing::Values(Int32Case{"en-US", "-17", -17}, Int32Case{"en-US", "\u221217", std::nullopt},
                    Int32Case{"de-DE", "1.000", std::nullopt}, Int32Case{"de-DE", "+8 ", 8},
                    Int32Case{"fr-FR", "1 000", std::nullopt}, Int32Case{"fr-FR", " -3", -3},
                    Int32Case{"sv-SE", "\u221217", -17}, Int32Case{"sv-SE", "-17", -17},
                    Int32Case{"sv-SE", "+17", 17}, Int32Case{"sv-SE", "\u2212", std::nullopt},
                    Int32Case{"sv-SE", "\u2212-1", std::nullopt},
                    Int32Case{"sv-SE", "\u22122147483648", -2147483647 - 1},
                    Int32Case{"en-US", "123\0"s, std::nullopt},
                    Int32Case{"sv-SE", "-17\0"s, std::nullopt}));

// Signs that carry an invisible direction mark are taken without it, as typed.
INSTANTIATE_TEST_SUITE_P(
    DirectionMarks, NumberInt32ParseTest,
    testing::Values(Int32Case{"he-IL", "\u200E-5", -5}, Int32Case{"he-IL", "-5", -5},
                    Int32Case{"he-IL", "\u200E+5", 5}, Int32Case{"he-IL", " +5 ", 5},
                    Int32Case{"he-IL", "-2147483648", -2147483647 - 1},
                    Int32Case{"he-IL", "-2147483649", std::nullopt},
                    Int32Case{"he-IL", "\u200E5", std::nullopt},
                    Int32Case{"he-IL", "-\u200E5", std::nullopt},
                    Int32Case{"he-IL", "--5", std::nullopt}, Int32Case{"he-IL", "-", std::nullopt},
                    Int32Case{"ar-EG", "-5", -5}, Int32Case{"ar-EG", "\u061C+5", 5},
                    Int32Case{"fa-IR", "\u200E\u22125", -5}, Int32Case{"fa-IR", "\u22125", -5},
                    Int32Case{"fa-IR", "-5", -5}, Int32Case{"ps-AF", "-5", -5}));

// The later en-US scope replaces sv-SE for the last call, so the same U+2212 text parses only
// while the Swedish scope is the current one.
TEST(NumberInt32CurrentCultureTest, UsesTheCurrentCulture) {
    std::int32_t result = 0;
    const CultureInfo::Scope swedish("sv-SE");
    EXPECT_TRUE(Int32::TryParse("\u22125", result));
    EXPECT_EQ(result, -5);
    const CultureInfo::Scope english("en-US");
    EXPECT_FALSE(Int32::TryParse("\u22125", result));
}

// The out value is seeded with 7 to show that an absent text both fails and zeroes it, while a
// present text parses as usual under the invariant scope.
TEST(NumberInt32CurrentCultureTest, NullTextIsNoNumber) {
    const CultureInfo::Scope scope(CultureInfo::InvariantCulture());
    std::int32_t result = 7;
    EXPECT_FALSE(Int32::TryParse(std::optional<std::string>(), result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Int32::TryParse(std::optional<std::string>("-9"), result));
    EXPECT_EQ(result, -9);
}

}  // namespace
}  // namespace Runtime
