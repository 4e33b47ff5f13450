/*
 * Checks culture-aware string matching. CompareInfo::IsPrefix and IndexOf compare by collation:
 * case and accents matter, canonically equivalent forms match, and ignorable characters count for
 * nothing. ReplaceOrdinal compares byte by byte. Each IsPrefix case runs under the invariant,
 * English and German cultures and expects the same answer from all three. IndexOf results are byte
 * offsets into the UTF-8 input, with npos for no match.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/CompareInfo.h"
#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

struct PrefixCase {
    const char* source;
    const char* prefix;
    bool expected;
};

class CultureIsPrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(CultureIsPrefixTest, ComparesByCollation) {
    const PrefixCase& c = GetParam();
    // The empty name selects the invariant culture.
    for (const char* culture : {"", "en-US", "de-DE"}) {
        EXPECT_EQ(CultureInfo::GetCultureInfo(culture).CompareInfo().IsPrefix(c.source, c.prefix),
                  c.expected)
            << "culture '" << culture << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CultureIsPrefixTest,
    testing::Values(PrefixCase{"Tallowbrook.iOS.images.logo.png", "Tallowbrook.", true},
                    PrefixCase{"images.Tallowbrook.logo", "Tallowbrook.", false},
                    PrefixCase{"abc", "", true}, PrefixCase{"", "", true},
                    PrefixCase{"", "a", false}, PrefixCase{"abc", "abcd", false},
                    PrefixCase{"abc", "abc", true},
                    // Case and accents count.
                    PrefixCase{"abc", "ABC", false}, PrefixCase{"\u00E9t\u00E9", "ete", false},
                    // Canonically equivalent forms are equal.
                    PrefixCase{"\u00F6l", "o\u0308", true}, PrefixCase{"o\u0308l", "\u00F6", true},
                    // A combining mark after the prefix belongs to its last letter.
                    PrefixCase{"o\u0308", "o", false},
                    // Ignorable characters count for nothing.
                    PrefixCase{"a\u00ADbc", "abc", true}, PrefixCase{"abc", "a\u00ADb", true},
                    PrefixCase{"abc", "\u00AD", true}));

TEST(CultureCompareTest, IndexOfGivesTheByteOffsetOfTheFirstMatch) {
    const CompareInfo& compare = CultureInfo::InvariantCulture().CompareInfo();
    EXPECT_EQ(compare.IndexOf("hello world", "world"), 6U);
    EXPECT_EQ(compare.IndexOf("hello world", "o"), 4U);
    EXPECT_EQ(compare.IndexOf("\u00D6 and o", "o"), 7U);
    // The emoji is four bytes, so "yz" starts at 1 + 4 = 5.
    EXPECT_EQ(compare.IndexOf("x\U0001F600yz", "yz"), 5U);
    EXPECT_EQ(compare.IndexOf("abc", ""), 0U);
    // A pattern made only of an ignorable character matches at the start, like the empty pattern.
    EXPECT_EQ(compare.IndexOf("abc", "\u00AD"), 0U);
    EXPECT_EQ(compare.IndexOf("", "a"), NotFound);
    EXPECT_EQ(compare.IndexOf("hello", "xyz"), NotFound);
    EXPECT_EQ(compare.IndexOf("hello", "HELLO"), NotFound);
    // The combining mark after o belongs to that letter, so the bare letter is no match.
    EXPECT_EQ(compare.IndexOf("o\u0308x", "o"), NotFound);
    EXPECT_EQ(compare.IndexOf("A S B", "S"), 2U);
}

struct ReplaceCase {
    const char* text;
    const char* oldValue;
    const char* newValue;
    const char* expected;
};

class CultureReplaceOrdinalTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(CultureReplaceOrdinalTest, ReplacesLeftToRightWithoutOverlap) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(CompareInfo::ReplaceOrdinal(c.text, c.oldValue, c.newValue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CultureReplaceOrdinalTest,
    testing::Values(ReplaceCase{"A.x", "A.", "A.B.", "A.B.x"},
                    ReplaceCase{"A.xA.y", "A.", "A.B.", "A.B.xA.B.y"},
                    ReplaceCase{"A.B.x", "A.", "A.B.", "A.B.B.x"},
                    ReplaceCase{"aaa", "aa", "b", "ba"}, ReplaceCase{"abc", "x", "y", "abc"},
                    ReplaceCase{"abcabc", "b", "", "acac"}, ReplaceCase{"", "a", "b", ""},
                    ReplaceCase{"ABC", "b", "x", "ABC"},
                    ReplaceCase{"\u00F6 o\u0308", "o\u0308", "oe", "\u00F6 oe"}));

TEST(CultureCompareTest, ReplacingEmptyTextThrows) {
    // IndexOf finds an empty pattern at 0, but ReplaceOrdinal rejects an empty oldValue.
    EXPECT_THROW(CompareInfo::ReplaceOrdinal("abc", "", "x"), ArgumentException);
}

}  // namespace
}  // namespace Runtime
