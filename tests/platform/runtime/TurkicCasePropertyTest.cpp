// Ignoring case in Turkish checked against the invariant culture: whatever compiles in the
// invariant culture compiles in Turkish, a text without i, I, İ or ı gets the invariant result,
// and those four letters pair by the Turkic rules, i with İ and I with ı.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "PatternGrammar.h"
#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Regex.h"

namespace Runtime {
namespace {

const TimeSpan Limit = TimeSpan::FromMilliseconds(250.0);

// What a match gives: "match", "no match", or the exception's type and message.
std::string Outcome(std::string_view culture, std::string_view text, std::string_view pattern) {
    const CultureInfo::Scope scope(culture);
    try {
        return Regex::IsMatch(text, pattern, RegexOptions::IgnoreCase, Limit) ? "match"
                                                                              : "no match";
    } catch (const Exception& e) {
        return e.ToString();
    }
}

bool HasTurkicLetter(std::string_view text) {
    for (const std::string_view letter : {"i", "I", "\u0130", "\u0131"}) {
        if (text.find(letter) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

void CheckAgainstInvariant(std::string_view pattern, std::string_view text) {
    const std::string invariant = Outcome("", text, pattern);
    const std::string turkish = Outcome("tr-TR", text, pattern);
    // A runaway match, such as a recursion that fills the JIT stack, may stop at the time
    // limit in one culture and not in the other; that says nothing of its meaning.
    constexpr std::string_view timedOut =
        "System.Text.RegularExpressions.RegexMatchTimeoutException";
    if (invariant.starts_with(timedOut) || turkish.starts_with(timedOut)) {
        return;
    }
    if (invariant.starts_with("System.ArgumentException")) {
        EXPECT_EQ(turkish, invariant) << "pattern " << pattern;
        return;
    }
    EXPECT_TRUE(turkish == "match" || turkish == "no match" || turkish == invariant)
        << "pattern " << pattern << " text " << text << ": " << turkish;
    if (!HasTurkicLetter(text)) {
        EXPECT_EQ(turkish, invariant) << "pattern " << pattern << " text " << text;
    }
}

struct FixedCase {
    const char* pattern;
    const char* text;
    bool turkish;
};

// Patterns that a reader of PCRE2's syntax can place wrongly, with the Turkic result.
const FixedCase FixedCases[] = {
    {"^[\\pL]$", "i", true},
    {"^[\\pL]$", "I", true},
    {"^[\\pL]$", "\u0130", true},
    {"^[\\pL]$", "\u0131", true},
    {"^[^\\pL]$", "i", false},
    {"(?'i'a)\\k'i'", "aA", true},
    {"(?'id'a)\\g'id'", "aA", true},
    {"[[:a]|[]i]", "i", true},
    {"a[[:i]|b", "b", true},
    {"(*CR)(?x)#\n[\ri]", "i]", true},
    {"[\\E^]i]", "x", true},
    {"(?xx)[ ^]i]", "x", true},
    {"^[\\E^i]$", "I", true},
    {"^[\\E^i]$", "\u0130", false},
    {"^(i)\\1$", "i\u0130", true},
    {"^(\u0130)\\1$", "\u0130i", true},
    {"(?P<n>I)(?P=n)", "I\u0131", true},
    {"^(i)\\1$", "iI", false},
    // References in every spelling, to duplicate names, to unset groups, inside recursion.
    {"^(?<n>i)\\k{n}\\g{n}\\g1\\g{1}\\k<n>$", "i\u0130i\u0130i\u0130", true},
    {"^(i)(a)\\g{-2}\\g-1$", "iA\u0130a", true},
    {"^(?J)(?:(?<n>x)|(?<n>I))\\k<n>$", "I\u0131", true},
    {"^(?J)(?:(?<n>x)|(?<n>I))\\k<n>$", "Ii", false},
    {"^(?:(a)|b)\\1$", "b", false},
    {"^(?:(a)|b)\\1?$", "b", true},
    {"^(i)(?1)\\1$", "i\u0130\u0130", true},
    {"^(?:\\2b|(a)(\u0131))+$", "aIIB", true},
    {"^(k)\\1\\1$", "kK\u212a", true},
    {"^(\u03c3)\\1\\1$", "\u03c3\u03c2\u03a3", true},
    {"^(?-i:(i)\\1)$", "i\u0130", false},
    {"^(?-i)(i)(?i)\\1$", "i\u0130", true},
    {"^(ab)\\1$", "abA", false},
    {"^(x)\\1+$", "xXx", true},
};

TEST(TurkicCasePropertyTest, FixedCasesGiveTheTurkicResult) {
    std::string branches = "()";
    for (int i = 1; i < 111; ++i) {
        branches += "|()";
    }
    // A branch reset counts one group, so \111 is an octal I.
    const std::string octal = "(?|" + branches + ")^\\111$";
    EXPECT_EQ(Outcome("tr-TR", "\u0131", octal), "match");
    for (const FixedCase& c : FixedCases) {
        EXPECT_EQ(Outcome("tr-TR", c.text, c.pattern), c.turkish ? "match" : "no match")
            << c.pattern << " on " << c.text;
        CheckAgainstInvariant(c.pattern, c.text);
    }
}

TEST(TurkicCasePropertyTest, SingleLettersPairByTheTurkicRules) {
    // Each of the four letters written every way a pattern can, alone and in a reference.
    struct Spelling {
        const char* text;
        int letter;  // index into the four letters
    };
    const Spelling spellings[] = {
        {"i", 0},          {"\\x{69}", 0},         {"\\151", 0},       {"[i]", 0},
        {"\\Qi\\E", 0},    {"[\\Qi\\E]", 0},       {"[h-j]", 0},       {"\u0130", 1},
        {"\\N{U+130}", 1}, {"[\\x{130}]", 1},      {"I", 2},           {"\\x49", 2},
        {"[\\111]", 2},    {"[H-J]", 2},           {"(?:I)", 2},       {"\u0131", 3},
        {"\\\u0131", 3},   {"[\u0131-\u0131]", 3}, {"(?#i)\u0131", 3},
    };
    const char* letters[] = {"i", "\u0130", "I", "\u0131"};
    const auto pair = [](int letter) { return letter / 2; };
    for (const Spelling& s : spellings) {
        for (int a = 0; a < 4; ++a) {
            const std::string alone = std::string("^") + s.text + "$";
            EXPECT_EQ(Outcome("tr-TR", letters[a], alone),
                      pair(a) == pair(s.letter) ? "match" : "no match")
                << alone << " on " << letters[a];
            for (int b = 0; b < 4; ++b) {
                const std::string twice = std::string("^(") + s.text + ")\\1$";
                const bool same = pair(a) == pair(s.letter) && pair(b) == pair(s.letter);
                EXPECT_EQ(Outcome("tr-TR", std::string(letters[a]) + letters[b], twice),
                          same ? "match" : "no match")
                    << twice << " on " << letters[a] << letters[b];
            }
        }
    }
}

TEST(TurkicCasePropertyTest, GeneratedPatternsKeepTheirInvariantMeaning) {
    Testing::PatternGrammar grammar(20261217);
    for (int n = 0; n < 1500; ++n) {
        const std::string pattern = grammar.Pattern();
        for (int t = 0; t < 4; ++t) {
            CheckAgainstInvariant(pattern, grammar.Text());
        }
    }
}

}  // namespace
}  // namespace Runtime
