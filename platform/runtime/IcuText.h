#pragma once
// UTF-8 text as ICU wants it (UTF-16) and back, and code-point decoding for the parsers that
// work on UTF-8 directly.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime::IcuText {

// Stands for a malformed UTF-8 sequence; outside Unicode, so it equals no real character.
inline constexpr char32_t InvalidCodePoint = 0x110000;

// The code point starting at text[pos], advancing pos past it. A malformed sequence yields
// InvalidCodePoint and advances one byte. pos must be below text.size().
char32_t Decode(std::string_view text, std::size_t& pos);

// UTF-16 form of the text; malformed UTF-8 becomes U+FFFD. When byteOffsets is given it receives,
// for each UTF-16 unit and one past the end, the byte offset in text where that unit's character
// begins.
std::u16string ToUtf16(std::string_view text, std::vector<std::size_t>* byteOffsets = nullptr);

// UTF-8 form of ICU's text; unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace Runtime::IcuText
