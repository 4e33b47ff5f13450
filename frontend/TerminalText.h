// Makes shown text safe for a terminal: no control character from a page reaches the terminal,
// where it could move the cursor, change colours or retitle the window.
#pragma once

#include <string>
#include <string_view>

namespace Frontend {

// Returns text with every C0 control, DEL and C1 control written visibly ("\n", "\t", "\r",
// "\x1B", "\u0085") and every byte that is not part of valid UTF-8 replaced by U+FFFD.
// Never fails.
std::string EscapeControls(std::string_view text);

}  // namespace Frontend
