/*
 * Checks that Length counts the UTF-16 code units of a UTF-8 string and that Prefix cuts a string
 * to at most a given number of units without splitting a character. The cases cover mixed widths,
 * malformed bytes and a large input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Utf16.h"

namespace {

using Runtime::Utf16::Length;
using Runtime::Utf16::Prefix;

// "é" is two bytes and one unit, "€" three bytes and one unit, "😀" four bytes and two units.
const std::string kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";

TEST(Utf16Test, LengthCountsCodeUnits) {
    EXPECT_EQ(Length(""), 0U);
    EXPECT_EQ(Length("hello"), 5U);
    EXPECT_EQ(Length(kMixed), 6U);
    // Each four-byte character needs a surrogate pair, so two of them give 2 × 2 = 4 units.
    EXPECT_EQ(Length("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), 4U);
}

struct PrefixCase {
    std::size_t maxUnits;
    std::string expected;
};

class Utf16PrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(Utf16PrefixTest, CutsOnCharacterBoundaries) {
    const auto& c = GetParam();
    EXPECT_EQ(Prefix(kMixed, c.maxUnits), c.expected);
    // Whatever the table expects, the cut must also fit within the budget.
    EXPECT_LE(Length(Prefix(kMixed, c.maxUnits)), c.maxUnits);
}

INSTANTIATE_TEST_SUITE_P(Mixed, Utf16PrefixTest,
                         testing::Values(PrefixCase{0, ""}, PrefixCase{1, "a"},
                                         PrefixCase{2, "a\xC3\xA9"},
                                         PrefixCase{3, "a\xC3\xA9\xE2\x82\xAC"},
                                         // One unit short of the pair: the whole character goes.
                                         PrefixCase{4, "a\xC3\xA9\xE2\x82\xAC"},
                                         PrefixCase{5, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                                         PrefixCase{6, kMixed}, PrefixCase{100, kMixed}));

TEST(Utf16Test, MalformedBytesNeitherThrowNorSplit) {
    const std::string strayContinuation =
        "\x80"
        "ab";
    // The expected values count the stray 0x80 as no unit and keep it with the letter after it.
    EXPECT_EQ(Length(strayContinuation), 2U);
    EXPECT_EQ(Prefix(strayContinuation, 1),
              "\x80"
              "a");
    const std::string truncatedPair = "a\xF0\x9F";
    EXPECT_EQ(Length(truncatedPair), 3U);
    // Length 3 matches "a" plus two units for the four-byte lead, so a budget of 2 has no room for
    // it and keeps only "a".
    EXPECT_EQ(Prefix(truncatedPair, 2), "a");
}

TEST(Utf16Test, LargeTextIsCutToItsStart) {
    const std::string big(1 << 20, 'x');
    EXPECT_EQ(Length(big), big.size());
    // One unit per ASCII byte, so 24 units keep 24 bytes.
    EXPECT_EQ(Prefix(big, 24), std::string(24, 'x'));
}

}  // namespace
