// Walking UTF-8 text one code point at a time, for escaping shown text and for typing text
// into an entry one character per keystroke.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Frontend::Utf8 {

// The length (1-4) of the valid UTF-8 sequence that starts text, storing its code point; 0 when
// text is empty or does not start with one (stray continuation byte, truncated or overlong
// sequence, surrogate, value past U+10FFFF).
int DecodeOne(std::string_view text, char32_t& codePoint);

// The text cut into one view per code point; nullopt when the text is not valid UTF-8.
std::optional<std::vector<std::string_view>> SplitCodePoints(std::string_view text);

}  // namespace Frontend::Utf8
