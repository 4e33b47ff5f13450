// Ignoring case by the current culture's letter casing: Turkish and Azerbaijani pair i with İ
// and ı with I; every other culture keeps PCRE2's folding, where i pairs with I.

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Regex.h"
#include "platform/runtime/TurkicCasePattern.h"

namespace Runtime {
namespace {

const TimeSpan Limit = TimeSpan::FromMilliseconds(250.0);
// The pattern holds lower-case letters only, so under IgnoreCase an upper-case input matches only
// where the culture folds its letters into a to z.
constexpr std::string_view NamePattern = "^[a-z][a-z0-9 ._-]*$";

// The Scope lasts only for this call, so each check runs under exactly the named culture.
// IgnoreCase is the default because most cases test caseless matching.
bool MatchIn(std::string_view culture, std::string_view input, std::string_view pattern,
             RegexOptions options = RegexOptions::IgnoreCase) {
    const CultureInfo::Scope scope(culture);
    return Regex::IsMatch(input, pattern, options, Limit);
}

TEST(RegexCultureTest, TurkicCulturesReadTheNameByTheirDottedAndDotlessI) {
    struct Case {
        const char* input;
        bool turkic;
        bool other;
    };
    for (const Case& c : {Case{"Ian", false, true}, Case{"\u0130an", true, false},
                          Case{"ian", true, true}, Case{"\u0131an", false, false},
                          Case{"K\u0130M", true, false}, Case{"Ada Lovelace", true, true}}) {
        // Both a bare language name and a full language, script and region name must count as
        // Turkic.
        for (const char* culture : {"tr-TR", "az", "az-Latn-AZ"}) {
            EXPECT_EQ(MatchIn(culture, c.input, NamePattern), c.turkic)
                << culture << " " << c.input;
        }
        // Cultures without Turkic casing, including the empty invariant name, keep PCRE2's
        // folding.
        for (const char* culture : {"en-US", "", "de-DE", "lt-LT"}) {
            EXPECT_EQ(MatchIn(culture, c.input, NamePattern), c.other) << culture << " " << c.input;
        }
    }
}

struct TurkicCase {
    const char* pattern;
    const char* input;
    bool turkish;
    bool english;
};

class TurkicPatternTest : public testing::TestWithParam<TurkicCase> {};

// Every pattern is checked under tr-TR and en-US, against the expected result for each.
TEST_P(TurkicPatternTest, MatchesByTheCulturesCasing) {
    const TurkicCase& c = GetParam();
    EXPECT_EQ(MatchIn("tr-TR", c.input, c.pattern), c.turkish) << c.pattern << " " << c.input;
    EXPECT_EQ(MatchIn("en-US", c.input, c.pattern), c.english) << c.pattern << " " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurkicPatternTest,
    testing::Values(
        // Letters alone, however the pattern writes them.
        TurkicCase{"^i$", "\u0130", true, false}, TurkicCase{"^i$", "I", false, true},
        TurkicCase{"^I$", "\u0131", true, false}, TurkicCase{"^I$", "i", false, true},
        TurkicCase{"^\u0130$", "i", true, false}, TurkicCase{"^\u0131$", "I", true, false},
        TurkicCase{"^\\x{69}$", "\u0130", true, false},
        TurkicCase{"^\\x49$", "\u0131", true, false}, TurkicCase{"^\\111$", "\u0131", true, false},
        TurkicCase{"^\\N{U+130}$", "i", true, false}, TurkicCase{"^\\\u0130$", "i", true, false},
        TurkicCase{"^i{2}$", "i\u0130", true, false},
        TurkicCase{"^\\Qai\\E+$", "A\u0130i", true, false},
        TurkicCase{"(?<=i)x", "\u0130x", true, false},
        // Classes, their ranges and negations.
        TurkicCase{"^[A-Z]$", "i", false, true}, TurkicCase{"^[A-Z]$", "\u0131", true, false},
        TurkicCase{"^[^a-z]$", "I", true, false}, TurkicCase{"^[^a-z]$", "\u0130", false, true},
        TurkicCase{"^[h-j]$", "\u0130", true, false}, TurkicCase{"^[\\x{130}]$", "i", true, false},
        TurkicCase{"^[\\QI\\E]$", "\u0131", true, false},
        TurkicCase{"^[\\Qa-z\\E]$", "I", false, false}, TurkicCase{"^[\\w]$", "\u0131", true, true},
        TurkicCase{"^[^\\W]$", "I", true, true}, TurkicCase{"^[[:upper:]]$", "I", true, true},
        TurkicCase{"(?xx)^[ a - z ]$", "I", false, true},
        // Types, properties and assertions keep their meaning; other letters fold as before.
        TurkicCase{"^\\p{Lu}$", "I", true, true}, TurkicCase{"^\\P{Lu}$", "I", false, false},
        TurkicCase{"^\\D\\S$", "I\u0131", true, true}, TurkicCase{"^\\W$", "I", false, false},
        TurkicCase{"\\BI", "aI", true, true}, TurkicCase{"^\\pL$", "\u0130", true, true},
        TurkicCase{"^\u03c3\u03b1\u03c2$", "\u03a3\u0391\u03a3", true, true},
        TurkicCase{"^k$", "\u212a", true, true},
        // Parts that do not ignore case, and names that are not letters of the text.
        TurkicCase{"^(?-i:i)$", "\u0130", false, false},
        TurkicCase{"^(?-i)I$", "\u0131", false, false},
        TurkicCase{"^(?-i:I)(?i)i$", "I\u0130", true, false},
        TurkicCase{"^(?<i>a)\\k<i>$", "aA", true, true},
        TurkicCase{"^(*MARK:I)a$", "a", true, true}, TurkicCase{"^(?#I)i$", "\u0130", true, false},
        TurkicCase{"(?x)^ i # I [\n$", "\u0130", true, false},
        TurkicCase{"^(?(?=I)\u0131|x)$", "I", true, false}));

// Without the IgnoreCase option only an inline (?i) part is caseless, and there too the Turkish
// pairing of i with İ applies while English refuses it.
TEST(RegexCultureTest, NoOptionsMeansCaseCountsInTurkishToo) {
    EXPECT_FALSE(MatchIn("tr-TR", "\u0130", "^i$", RegexOptions::None));
    EXPECT_TRUE(MatchIn("tr-TR", "\u0130", "^(?i)i$", RegexOptions::None));
    EXPECT_FALSE(MatchIn("en-US", "\u0130", "^(?i)i$", RegexOptions::None));
}

// The message must quote the pattern as the caller wrote it, not the text produced by the Turkic
// rewrite.
TEST(RegexCultureTest, InvalidPatternIsReportedAsWrittenInTurkish) {
    const CultureInfo::Scope scope("tr-TR");
    try {
        Regex::IsMatch("abc", "[i-", RegexOptions::IgnoreCase, Limit);
        FAIL() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_NE(e.Message().find("'[i-'"), std::string::npos) << e.Message();
    }
}

TEST(RegexCultureTest, CaselessBackReferenceInLookbehindIsRefusedInTurkish) {
    // A lookbehind must keep a fixed length, which the rewritten reference does not have.
    EXPECT_THROW(MatchIn("tr-TR", "aa", "(a)(?<=\\1)"), NotImplementedException);
    // A subroutine call (?2) to a group holding a back reference is refused the same way as a
    // reference written directly in the lookbehind.
    EXPECT_THROW(MatchIn("tr-TR", "abA", "(a)(b\\1)(?<=(?2))"), NotImplementedException);
    // Turning caseless matching off around the lookbehind leaves the reference as written, so the
    // pattern is accepted.
    EXPECT_TRUE(MatchIn("tr-TR", "aa", "(a)(?-i:(?<=\\1))"));
    // Outside Turkic casing no rewrite happens, so the caseless reference matches A against a
    // inside the lookbehind.
    EXPECT_TRUE(MatchIn("en-US", "aA", "(a)(?<=\\1)"));
}

// Rewrite(pattern, true) must return each pattern byte for byte when none of the four letters is a
// letter of a caseless part. In these patterns they appear only as group names, marks, callout
// text, POSIX class names, escapes like \cI, or within parts that do not ignore case.
TEST(RegexCultureTest, PatternsWithoutTheFourLettersInCaselessPartsStayAsWritten) {
    for (const char* pattern :
         {"^\\d{4}$", "[0-9]+", "\\p{Lisu}\\P{Ll}", "(?<in>x)(?&in)\\g<in>(?P>in)",
          "(*MARK:I)(*SKIP)", "(?#i)(?C'i)')", "[[:lower:][:digit:]]", "\\cI\\x{41}", "(?-i:iI)",
          "(?i)(?-i)I", "(?(DEFINE)x)", "[^\\W\\d_]", "\\B\\b\\A\\z"}) {
        EXPECT_EQ(TurkicCasePattern::Rewrite(pattern, true).pattern, pattern);
    }
}

TEST(RegexCultureTest, CultureTellsWhetherItHasTurkicCasing) {
    for (const char* culture : {"tr-TR", "tr", "az", "az-Latn-AZ"}) {
        EXPECT_TRUE(CultureInfo::GetCultureInfo(culture).TextInfo().HasTurkicCasing()) << culture;
    }
    for (const char* culture : {"", "en-US", "de-DE", "lt-LT", "el-GR", "nl-NL"}) {
        EXPECT_FALSE(CultureInfo::GetCultureInfo(culture).TextInfo().HasTurkicCasing()) << culture;
    }
    // lang answers only a LANG lookup, with a POSIX locale value. FromEnvironment must map
    // tr_TR.UTF-8 to a culture with Turkic casing.
    const auto lang = [](const char* name) {
        return std::string_view(name) == "LANG" ? "tr_TR.UTF-8" : nullptr;
    };
    EXPECT_TRUE(CultureInfo::FromEnvironment(lang).TextInfo().HasTurkicCasing());
}

}  // namespace
}  // namespace Runtime
