#pragma once
// Formatting of a date and time to UTF-8 text by a standard format letter or a custom pattern,
// in a culture's names, designators and separators, as the platform's class library does.

#include <string>
#include <string_view>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/DateTime.h"

namespace Runtime {

// format is a standard letter (d D f F g G m M t T y Y s u; empty means G) or a custom pattern
// (d dd ddd dddd, M..MMMM, y..yyyyy, g gg for the era, h hh H HH m mm s ss, f.. and F.. up to
// seven, t tt, ':' and '/' for the culture's separators, quoted text, backslash escapes, %x for a
// lone letter; any other character stands for itself). Day, month, year and era are those of the
// culture's calendar; s and u are always Gregorian. Throws FormatException for an unknown standard
// letter, the time zone specifiers z and K, an unclosed quote, a trailing backslash or '%', or
// more than seven fraction digits; ArgumentOutOfRangeException for a date before the first year
// of the culture's calendar.
std::string FormatDateTime(const DateTime& value, std::string_view format,
                           const CultureInfo& culture);
// The same in the current culture.
std::string FormatDateTime(const DateTime& value, std::string_view format);

}  // namespace Runtime
