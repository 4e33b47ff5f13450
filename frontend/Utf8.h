// Walking UTF-8 text one code point at a time, for escaping shown text, for typing text into an
// entry one character per keystroke, and for editing and placing text on the prompt.
#pragma once

#include <cstddef>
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

// The columns a code point takes on a terminal: 2 for East Asian wide and fullwidth ones (日, most
// emoji), 0 for combining marks and invisible format characters (joiners, variation selectors),
// which join the one before, else 1.
int Columns(char32_t codePoint);

// Where the character after (or before) byte at of valid UTF-8 text ends (or starts): one code
// point with the zero-column ones that join it, so the cursor never splits what shows as one.
std::size_t NextCharacter(std::string_view text, std::size_t at);
std::size_t PreviousCharacter(std::string_view text, std::size_t at);

}  // namespace Frontend::Utf8
