/*
 * Turns the raw bytes a terminal sends into Keys. DecodeKeys walks the bytes and dispatches on the
 * first one: Ctrl-V to DecodeQuoted, ESC to DecodeEscape, other control bytes to ControlKey, and
 * the rest to DecodeText through Utf8::DecodeOne. Each helper returns how many bytes it used, or 0
 * when its key has not fully arrived, which stops the walk so the caller keeps the rest.
 * Consecutive text is merged into one Text key.
 */
#include "frontend/Keys.h"

#include <cstdint>
#include <optional>

#include "frontend/Utf8.h"

namespace Frontend {
namespace {

// U+FFFD in UTF-8, put in place of a byte that starts no valid sequence.
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr char Escape = '\x1b';

// Keeps the low five bits: Control('A') is 0x01, and Control('H') is 0x08, the backspace byte.
constexpr char Control(char letter) {
    return static_cast<char>(letter & 0x1F);
}

// Unsigned, so comparisons against 0x80 and above work where char is signed.
std::uint8_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

// A run of text such as "ab" then "c" becomes one Text key "abc", so a paste is inserted once.
void AddText(std::vector<Key>& keys, std::string_view text) {
    if (keys.empty() || keys.back().Kind != KeyKind::Text) {
        keys.push_back({KeyKind::Text, {}});
    }
    keys.back().Text += text;
}

std::optional<KeyKind> ControlKey(char byte) {
    switch (byte) {
        // Raw mode clears ICRNL, so Enter arrives as CR; LF is accepted as well.
        case '\r':
        case '\n':
            return KeyKind::Enter;
        case '\t':
            return KeyKind::Tab;
        case '\x7f':
        case Control('H'):
            return KeyKind::Backspace;
        case Control('D'):
            return KeyKind::DeleteOrEnd;
        case Control('A'):
            return KeyKind::Home;
        case Control('E'):
            return KeyKind::End;
        case Control('B'):
            return KeyKind::Left;
        case Control('F'):
            return KeyKind::Right;
        case Control('P'):
            return KeyKind::Up;
        case Control('N'):
            return KeyKind::Down;
        case Control('U'):
            return KeyKind::KillToStart;
        case Control('K'):
            return KeyKind::KillToEnd;
        case Control('W'):
            return KeyKind::KillWordBefore;
        case Control('L'):
            return KeyKind::ClearScreen;
        default:
            return std::nullopt;
    }
}

// A CSI (ESC [ parameters final) or SS3 (ESC O final) sequence, by its parameters and final byte.
std::optional<KeyKind> SequenceKey(std::string_view parameters, char final) {
    // "1;5" is the xterm Ctrl modifier: ESC [ 1 ; 5 C is Ctrl-Right, a word move.
    const bool control = parameters == "1;5";
    switch (final) {
        case 'A':
            return KeyKind::Up;
        case 'B':
            return KeyKind::Down;
        case 'C':
            return control ? KeyKind::WordRight : KeyKind::Right;
        case 'D':
            return control ? KeyKind::WordLeft : KeyKind::Left;
        case 'H':
            return KeyKind::Home;
        case 'F':
            return KeyKind::End;
        // ESC [ 3 ~ is Delete; 1 and 7 are the Home variants, 4 and 8 the End variants.
        case '~':
            if (parameters == "1" || parameters == "7") {
                return KeyKind::Home;
            }
            if (parameters == "4" || parameters == "8") {
                return KeyKind::End;
            }
            if (parameters == "3") {
                return KeyKind::Delete;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The length of the escape sequence at the start of bytes (0 when it has not all come), and its
// key if it is one.
std::size_t DecodeEscape(std::string_view bytes, std::optional<KeyKind>& key) {
    // An ESC alone waits for its next byte, since it may start a sequence.
    if (bytes.size() < 2) {
        return 0;
    }
    const char kind = bytes[1];
    if (kind == '[' || kind == 'O') {
        std::size_t end = 2;
        // Parameter and intermediate bytes lie outside 0x40–0x7E; the first byte inside that range
        // is the final one. For ESC [ 1 ; 5 C, end stops at 5 and the function returns 6.
        while (end < bytes.size() && (Byte(bytes, end) < 0x40 || Byte(bytes, end) > 0x7E)) {
            ++end;
        }
        if (end == bytes.size()) {
            return 0;
        }
        // An unknown sequence is still used up whole; its key stays empty and is dropped.
        key = SequenceKey(bytes.substr(2, end - 2), bytes[end]);
        return end + 1;
    }
    // ESC b and ESC f are word moves; any other ESC pair uses two bytes and gives no key.
    if (kind == 'b') {
        key = KeyKind::WordLeft;
    } else if (kind == 'f') {
        key = KeyKind::WordRight;
    }
    return 2;
}

// The length of the UTF-8 sequence that starts bytes, appending it (or U+FFFD for a byte that
// starts none) to keys; 0 when the rest of a sequence has not come yet.
std::size_t DecodeText(std::string_view bytes, std::vector<Key>& keys) {
    char32_t codePoint = 0;
    const int length = Utf8::DecodeOne(bytes, codePoint);
    if (length > 0) {
        AddText(keys, bytes.substr(0, static_cast<std::size_t>(length)));
        return static_cast<std::size_t>(length);
    }
    const std::uint8_t lead = Byte(bytes, 0);
    // The length a lead byte announces: 0xF0 and above 4, 0xE0 and above 3, else 2.
    const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Cut only when a valid lead byte (0xC2–0xF4) has fewer bytes than it needs and every byte
    // after it is a continuation byte. E2 82 at the end of a read waits; E2 41 gives U+FFFD and
    // then 'A'.
    bool cut = lead >= 0xC2 && lead <= 0xF4 && bytes.size() < expected;
    for (std::size_t i = 1; cut && i < bytes.size(); ++i) {
        cut = (Byte(bytes, i) & 0xC0u) == 0x80u;
    }
    if (cut) {
        return 0;
    }
    AddText(keys, ReplacementCharacter);
    return 1;
}

// The key after Ctrl-V, taken as text whatever it is.
std::size_t DecodeQuoted(std::string_view bytes, std::vector<Key>& keys) {
    if (bytes.empty()) {
        return 0;
    }
    // ASCII is taken literally, control bytes included: Ctrl-V then Ctrl-A inserts 0x01.
    if (Byte(bytes, 0) < 0x80) {
        AddText(keys, bytes.substr(0, 1));
        return 1;
    }
    // Non-ASCII goes through UTF-8 decoding, so quoting never splits a character.
    return DecodeText(bytes, keys);
}

}  // namespace

std::size_t DecodeKeys(std::string_view bytes, std::vector<Key>& keys) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        const char byte = rest.front();
        std::size_t used = 1;
        if (byte == Control('V')) {
            const std::size_t quoted = DecodeQuoted(rest.substr(1), keys);
            // A Ctrl-V at the end of the bytes is left unused with nothing after it, until its
            // next key arrives.
            if (quoted == 0) {
                break;
            }
            used = 1 + quoted;
        } else if (byte == Escape) {
            std::optional<KeyKind> key;
            used = DecodeEscape(rest, key);
            if (used == 0) {
                break;
            }
            if (key) {
                keys.push_back({*key, {}});
            }
        } else if (Byte(rest, 0) < 0x20 || byte == '\x7f') {
            if (const std::optional<KeyKind> key = ControlKey(byte)) {
                keys.push_back({*key, {}});
            }
        } else {
            used = DecodeText(rest, keys);
            if (used == 0) {
                break;
            }
        }
        at += used;
    }
    // Bytes from at onward start an incomplete key: for "ab\x1b[" the result is 2.
    return at;
}

}  // namespace Frontend
