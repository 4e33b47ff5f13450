#pragma once
// The four letters whose case pairs differ under Turkic casing, as sets, and the probes that
// tell which of them a piece of pattern matches.

#include <array>
#include <string>
#include <string_view>

namespace Runtime::Detail {

// The four letters, in the order of the bits of a LetterSet.
inline constexpr std::array<char32_t, 4> TurkicLetters{U'i', U'\u0130', U'I', U'\u0131'};

using LetterSet = unsigned;
inline constexpr LetterSet DottedLetters = 0b0011;   // i and İ, alike under Turkic casing
inline constexpr LetterSet DotlessLetters = 0b1100;  // I and ı
inline constexpr LetterSet AllLetters = DottedLetters | DotlessLetters;
inline constexpr std::string_view NotALetter = "(?![\\x{69}\\x{130}\\x{49}\\x{131}])";

// The pair a letter stands for when case is ignored; 0 for any other character.
LetterSet TurkicPair(char32_t c);

// A case-sensitive class of the given letters.
std::string ExactLetters(LetterSet letters);

// Which of the four letters a class, written as in the pattern, matches under PCRE2's own
// caseless rules; extendedMore reads it as under (?xx).
LetterSet ClassMatches(const std::string& classText, bool extendedMore);

}  // namespace Runtime::Detail
