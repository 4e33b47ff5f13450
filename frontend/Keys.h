// The keys of the prompt, read from the bytes a terminal sends: text (UTF-8, a paste arriving as
// one piece), control keys, and the escape sequences of the arrow and editing keys.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Frontend {

enum class KeyKind {
    Text,
    Enter,
    Tab,
    Backspace,
    Delete,
    DeleteOrEnd,  // Ctrl-D: ends the input on an empty line
    Left,
    Right,
    WordLeft,
    WordRight,
    Home,
    End,
    Up,
    Down,
    KillToStart,
    KillToEnd,
    KillWordBefore,
    ClearScreen,
};

struct Key {
    KeyKind Kind = KeyKind::Text;
    std::string Text;  // Text only: valid UTF-8
};

// Appends the keys at the start of bytes to keys and returns how many bytes they took; what is
// left is the start of a key whose other bytes have not come yet (an escape sequence or a UTF-8
// sequence cut by the read), to be given again with them. Bytes that are not UTF-8 become U+FFFD;
// unknown control keys and escape sequences are dropped. Ctrl-V takes the next key as text, so a
// control can be typed (the prompt shows it escaped).
std::size_t DecodeKeys(std::string_view bytes, std::vector<Key>& keys);

}  // namespace Frontend
