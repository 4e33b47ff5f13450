// Makes shown text safe for a terminal: no control character from a page reaches the terminal,
// where it could move the cursor, change colours or retitle the window.
#pragma once

#include <string>
#include <string_view>

namespace Frontend {

// Returns text with every C0 control, DEL, C1 control and bidirectional embedding, override or
// isolate (U+202A to U+202E, U+2066 to U+2069) written visibly ("\n", "\t", "\r", "\x1B",
// "\u0085", "\u202E") and every byte that is not part of valid UTF-8 replaced by U+FFFD.
// Never fails.
std::string EscapeControls(std::string_view text);

}  // namespace Frontend
