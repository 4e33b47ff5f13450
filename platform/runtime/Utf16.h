#pragma once
// Lengths and cuts of UTF-8 text counted in UTF-16 code units, the way the kit's text length
// counts: a character outside the basic plane counts two units and is never split.

#include <cstddef>
#include <string_view>

namespace Runtime::Utf16 {

// The number of UTF-16 code units of the text. Never fails: a stray continuation byte of
// malformed UTF-8 belongs to the character before it, and any other lead byte counts as one unit.
std::size_t Length(std::string_view utf8);

// The longest leading part of the text that has at most maxUnits UTF-16 code units and ends on a
// character boundary. A cut that would fall inside a two-unit character drops that whole
// character, so the result may be one unit shorter than maxUnits. Never fails.
std::string_view Prefix(std::string_view utf8, std::size_t maxUnits);

}  // namespace Runtime::Utf16
