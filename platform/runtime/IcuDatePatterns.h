#pragma once
// Conversion of ICU date and time patterns to the platform's pattern syntax, following the rules
// the platform's class library applies on Linux, so that patterns read from ICU format the same.

#include <string>
#include <string_view>

namespace Runtime::IcuDatePatterns {

// A date pattern: E/e/c become ddd or dddd, L and M stay months (five become three), G becomes
// g, and a single y becomes yyyy; d, H, h, m and s mean the same in both. Quoted text is kept as
// it stands. Throws ArgumentException for any other field letter, which the platform cannot write.
std::string NormalizeDate(std::string_view icuPattern);

// The culture's default short date pattern: a two-digit year "yy" widens to "yyyy".
std::string WidenShortYear(std::string_view pattern);

// A time pattern: keeps H h m s ':' '.' and quoted text, turns the ICU spaces (including the
// no-break ones) into plain spaces, writes one "tt" for the AM/PM field and drops the rest.
std::string ConvertTime(std::string_view icuPattern);

// The text between the first two fields of a pattern: the date separator of a short date
// pattern ("dyM") or the time separator of a long time pattern ("Hhms"). Quotes are removed.
std::string Separator(std::string_view pattern, std::string_view fieldLetters);

}  // namespace Runtime::IcuDatePatterns
