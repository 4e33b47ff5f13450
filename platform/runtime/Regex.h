#pragma once
// Regular-expression matching on PCRE2 with the platform's static IsMatch: true when the
// pattern matches somewhere in the input. A time limit really stops a runaway match.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/RegexOptions.h"
#include "platform/runtime/TimeSpan.h"

namespace Runtime {

class Regex {
public:
    // The time limit that means none.
    static constexpr TimeSpan InfiniteMatchTimeout{-TimeSpan::TicksPerMillisecond};

    // No options, no time limit. Throws ArgumentException (PCRE2's message and offset) for an
    // invalid pattern.
    static bool IsMatch(std::string_view input, std::string_view pattern);
    // Throws RegexMatchTimeoutException, naming input, pattern and limit, when the match runs
    // past matchTimeout; ArgumentOutOfRangeException for a limit that is neither positive (up to
    // about 24.8 days) nor InfiniteMatchTimeout, or for unknown options; ArgumentException for
    // an invalid pattern; NotImplementedException for one that the culture's letter case cannot
    // keep (see CompiledRegex::Get). An empty input without data is the empty text.
    static bool IsMatch(std::string_view input, std::string_view pattern, RegexOptions options,
                        TimeSpan matchTimeout);

    // A null input throws ArgumentNullException.
    template <std::same_as<std::optional<std::string>> Text>
    static bool IsMatch(const Text& input, std::string_view pattern) {
        return IsMatch(input, pattern, RegexOptions::None, InfiniteMatchTimeout);
    }
    template <std::same_as<std::optional<std::string>> Text>
    static bool IsMatch(const Text& input, std::string_view pattern, RegexOptions options,
                        TimeSpan matchTimeout) {
        return IsMatch(std::string_view(NotNull(input)), pattern, options, matchTimeout);
    }

private:
    static const std::string& NotNull(const std::optional<std::string>& input);
};

}  // namespace Runtime
