/*
 * Runs each table row through IsMatch three ways (with a finite limit, with the infinite timeout
 * and, for rows with no options, with the short overload) and expects all of them to agree. The
 * other tests cover what each bad argument throws: a malformed pattern, an out-of-range limit,
 * unknown option bits and a null input. They also check that a runaway backtracking match ends in
 * a timeout exception whose message quotes the pattern, the input and the limit. Finally,
 * CompiledRegex::Get must hand back one compiled object per pattern and options, across calls and
 * threads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "platform/runtime/CompiledRegex.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Regex.h"

namespace Runtime {
namespace {

// A quarter second is far more than any row needs, so only a real runaway could hit it; it is
// 2,500,000 ticks.
const TimeSpan Limit = TimeSpan::FromMilliseconds(250.0);

// The expected verdict is whether the pattern matches anywhere in the input under the options, not
// only the whole input, unless the pattern anchors itself.
struct MatchCase {
    std::string input;
    const char* pattern;
    RegexOptions options;
    bool expected;
};

class RegexMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(RegexMatchTest, MatchesSomewhereInTheInput) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(Regex::IsMatch(c.input, c.pattern, c.options, Limit), c.expected);
    EXPECT_EQ(Regex::IsMatch(c.input, c.pattern, c.options, Regex::InfiniteMatchTimeout),
              c.expected);
    // The short overload takes no options, so it is only comparable on rows whose options are
    // None.
    if (c.options == RegexOptions::None) {
        EXPECT_EQ(Regex::IsMatch(c.input, c.pattern), c.expected);
    }
}

constexpr auto None = RegexOptions::None;
constexpr auto IgnoreCase = RegexOptions::IgnoreCase;
// The pattern is anchored at both ends and its classes are lowercase, so an uppercase address
// matches only with IgnoreCase. A domain without a dot followed by two or more letters fails
// either way.
constexpr const char* Email = "^[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,}$";

// Rows come in pairs where they can: 'b' is found inside "abc", while '^b' fails because the input
// starts with 'a'.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegexMatchTest,
    testing::Values(MatchCase{"abc", "b", None, true}, MatchCase{"abc", "^b", None, false},
                    MatchCase{"abc", "^abc$", None, true}, MatchCase{"abcd", "^abc$", None, false},
                    MatchCase{"", "^$", None, true}, MatchCase{"", "a", None, false},
                    // '$' also matches before a final newline, and '.' does not match one.
                    MatchCase{"abc\n", "^abc$", None, true}, MatchCase{"a\nb", "a.b", None, false},
                    MatchCase{"AB1234", "^[A-Z]{2}\\d{4}$", None, true},
                    MatchCase{"ab1234", "^[A-Z]{2}\\d{4}$", None, false},
                    MatchCase{"ab1234", "^[A-Z]{2}\\d{4}$", IgnoreCase, true},
                    MatchCase{"Someone@Example.COM", Email, IgnoreCase, true},
                    MatchCase{"Someone@Example.COM", Email, None, false},
                    MatchCase{"someone@example", Email, IgnoreCase, false},
                    // Letter case folds over all of Unicode, not ASCII alone.
                    MatchCase{"\u00C4\u00D6\u00DC", "^\u00E4\u00F6\u00FC$", IgnoreCase, true},
                    MatchCase{"\u00C4\u00D6\u00DC", "^\u00E4\u00F6\u00FC$", None, false},
                    MatchCase{"\u03A3\u0391\u03A3", "^\u03C3\u03B1\u03C2$", IgnoreCase, true},
                    MatchCase{"\u0416", "\u0436", IgnoreCase, true},
                    MatchCase{"\u00E9t\u00E9", "^[[:alpha:]\\w]+$", None, true},
                    MatchCase{"\u0663", "^\\d$", None, true},
                    // Malformed UTF-8 in the input is no error.
                    MatchCase{"\xFF abc", "abc", None, true},
                    MatchCase{"\xC3", "^.$", None, false}));

// For "(ab" the parser reaches the end, offset 3, without finding ')'; the message must carry the
// pattern, that offset and the reason.
TEST(RegexTest, InvalidPatternThrowsWithMessageAndOffset) {
    try {
        Regex::IsMatch("abc", "(ab");
        FAIL() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_NE(e.Message().find("(ab"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("offset 3"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("missing closing parenthesis"), std::string::npos)
            << e.Message();
    }
    // The timed overload and IgnoreCase reject bad patterns too; "a{2,1}" has a minimum above its
    // maximum.
    EXPECT_THROW(Regex::IsMatch("abc", "[a-", IgnoreCase, Limit), ArgumentException);
    EXPECT_THROW(Regex::IsMatch("abc", "a{2,1}"), ArgumentException);
}

// The nested quantifiers over 30 'a's and a final 'b' can never match, and the ways to split the
// 'a's grow exponentially, so only the 20 ms limit ends the call.
TEST(RegexTest, RunawayMatchStopsAtTheTimeLimit) {
    const std::string input = std::string(30, 'a') + "b";
    const TimeSpan limit = TimeSpan::FromMilliseconds(20.0);
    try {
        Regex::IsMatch(input, "^(a+)+$", None, limit);
        FAIL() << "no exception";
    } catch (const RegexMatchTimeoutException& e) {
        EXPECT_NE(e.Message().find("'^(a+)+$'"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find(input), std::string::npos) << e.Message();
        // 20 ms is 200,000 ticks, printed in TimeSpan's constant form with seven fraction digits.
        EXPECT_NE(e.Message().find("00:00:00.0200000"), std::string::npos) << e.Message();
    }
}

TEST(RegexTest, LongMatchBeyondTheQuickStepLimitStillFinishes) {
    // Many backtracking points but no runaway: the watched second run must give the verdict.
    const std::string input(200'000, 'a');
    // Each of the 200,000 'a's leaves a choice point; within 5 s the whole input matches, and a
    // trailing 'c' makes the anchored pattern fail without timing out.
    EXPECT_TRUE(Regex::IsMatch(input, "^(?:a|b)*$", None, TimeSpan::FromMilliseconds(5000.0)));
    EXPECT_FALSE(
        Regex::IsMatch(input + "c", "^(?:a|b)*$", None, TimeSpan::FromMilliseconds(5000.0)));
}

// Zero, -1 tick, -2 ms and 2,147,483,647 ms are refused. One tick and 2,147,483,646 ms are
// accepted as the edges of the finite range.
TEST(RegexTest, TimeLimitMustBePositiveOrInfinite) {
    for (const TimeSpan limit : {TimeSpan(0), TimeSpan(-1), TimeSpan::FromMilliseconds(-2.0),
                                 TimeSpan::FromMilliseconds(2'147'483'647.0)}) {
        EXPECT_THROW(Regex::IsMatch("a", "a", None, limit), ArgumentOutOfRangeException)
            << limit.ToString();
    }
    EXPECT_TRUE(Regex::IsMatch("a", "a", None, TimeSpan(1)));
    EXPECT_TRUE(Regex::IsMatch("a", "a", None, TimeSpan::FromMilliseconds(2'147'483'646.0)));
}

// The value 2 is not a defined RegexOptions value.
TEST(RegexTest, UnknownOptionsThrow) {
    EXPECT_THROW(Regex::IsMatch("a", "a", static_cast<RegexOptions>(2), Limit),
                 ArgumentOutOfRangeException);
}

// An empty optional stands for a null input on both overloads; a present "A" matches "a" only
// through IgnoreCase.
TEST(RegexTest, NullInputThrows) {
    const std::optional<std::string> none;
    EXPECT_THROW(Regex::IsMatch(none, "a"), ArgumentNullException);
    EXPECT_THROW(Regex::IsMatch(none, "a", IgnoreCase, Limit), ArgumentNullException);
    EXPECT_TRUE(Regex::IsMatch(std::optional<std::string>("A"), "a", IgnoreCase, Limit));
}

// A default string_view has a null data pointer and size zero. Each pattern must give the same
// verdict on it as on "": 'a' fails on both, while '^$' and "a?[ab]*" match both.
TEST(RegexTest, EmptyViewWithoutDataIsTheEmptyText) {
    for (const char* pattern : {"a?[ab]*", "^$", "a"}) {
        EXPECT_EQ(Regex::IsMatch(std::string_view(), pattern, None, Limit),
                  Regex::IsMatch("", pattern, None, Limit))
            << pattern;
        EXPECT_EQ(Regex::IsMatch(std::string_view(), pattern), Regex::IsMatch("", pattern))
            << pattern;
    }
}

// Get returns a reference, so comparing addresses checks that the very same compiled object comes
// back; other options give a separate entry.
TEST(RegexTest, CompiledPatternsAreReusedAcrossCallsAndThreads) {
    const CompiledRegex* first = &CompiledRegex::Get("^cache[0-9]$", None);
    EXPECT_EQ(&CompiledRegex::Get("^cache[0-9]$", None), first);
    EXPECT_NE(&CompiledRegex::Get("^cache[0-9]$", IgnoreCase), first);
    // Past this thread's recent patterns, the shared cache still has it.
    for (const char* other : {"x1", "x2", "x3", "x4", "x5"}) {
        CompiledRegex::Get(other, None);
    }
    EXPECT_EQ(&CompiledRegex::Get("^cache[0-9]$", None), first);
    const CompiledRegex* fromOtherThread = nullptr;
    // A new thread has no recent patterns of its own, so an equal address can only come from the
    // shared cache; join makes the write visible before the check.
    std::thread([&] { fromOtherThread = &CompiledRegex::Get("^cache[0-9]$", None); }).join();
    EXPECT_EQ(fromOtherThread, first);
}

}  // namespace
}  // namespace Runtime
