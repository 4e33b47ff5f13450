/*
 * Escapes shown text by decoding it one code point at a time. A byte that does not decode becomes
 * U+FFFD, a control is written as a visible escape, and anything else is copied as its original
 * bytes.
 */
#include "frontend/TerminalText.h"

#include <fmt/format.h>

#include <cstdint>

#include "frontend/Utf8.h"

namespace Frontend {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

void AppendEscape(std::string& out, char32_t codePoint) {
    switch (codePoint) {
        case U'\n':
            out += "\\n";
            return;
        case U'\r':
            out += "\\r";
            return;
        case U'\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (codePoint < 0x80) {
        out += fmt::format("\\x{:02X}", static_cast<std::uint32_t>(codePoint));
    } else {
        out += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(codePoint));
    }
}

// C0, DEL and C1 controls, and the bidirectional embeddings, overrides and isolates, which would
// let shown text reorder what follows it on the screen.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const int length = Utf8::DecodeOne(text, codePoint);
        // Only one byte is skipped, not the length the lead byte claims, so a valid sequence right
        // after a bad byte still decodes: bytes C3 41 give U+FFFD then "A".
        if (length == 0) {
            out += ReplacementCharacter;
            text.remove_prefix(1);
            continue;
        }
        if (IsControl(codePoint)) {
            AppendEscape(out, codePoint);
        } else {
            out.append(text.substr(0, static_cast<std::size_t>(length)));
        }
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return out;
}

}  // namespace Frontend
