/*
 * Decodes UTF-8 by hand, checking lead-byte ranges, continuation bytes, overlong forms, surrogates
 * and the U+10FFFF limit. Splitting and cursor stepping are built on that decoder. ICU supplies
 * the general category and East Asian width from which Columns counts terminal cells.
 * NextCharacter and PreviousCharacter use Columns to keep zero-column code points with the one
 * before them.
 */
#include "frontend/Utf8.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace Frontend::Utf8 {

int DecodeOne(std::string_view text, char32_t& codePoint) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // A truncated sequence is rejected before any byte past the end is read.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(i);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800. The upper bound catches F4
    // 90 80 80, which gives 0x110000.
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < min || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return static_cast<int>(length);
}

std::optional<std::vector<std::string_view>> SplitCodePoints(std::string_view text) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        char32_t codePoint = 0;
        const auto length = static_cast<std::size_t>(DecodeOne(text, codePoint));
        if (length == 0) {
            return std::nullopt;
        }
        parts.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return parts;
}

int Columns(char32_t codePoint) {
    const auto c = static_cast<UChar32>(codePoint);
    const auto category = static_cast<UCharCategory>(u_charType(c));
    // The soft hyphen shows; the bidirectional controls are shown escaped, as text of their own.
    const bool shownFormat = codePoint == 0xAD || (codePoint >= 0x202A && codePoint <= 0x202E) ||
                             (codePoint >= 0x2066 && codePoint <= 0x2069);
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
        (category == U_FORMAT_CHAR && !shownFormat)) {
        return 0;
    }
    const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

namespace {

// The code point that starts at byte at, and where it ends; text must be valid there.
std::size_t CodePointEnd(std::string_view text, std::size_t at, char32_t& codePoint) {
    // Advancing one byte when decoding fails means callers always move forward.
    const int length = DecodeOne(text.substr(at), codePoint);
    return at + static_cast<std::size_t>(length > 0 ? length : 1);
}

std::size_t CodePointStart(std::string_view text, std::size_t at) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, or stops at byte 0. Callers
    // pass at above 0, so the first decrement stays in range.
    do {
        --at;
    } while (at > 0 && (static_cast<std::uint8_t>(text[at]) & 0xC0u) == 0x80u);
    return at;
}

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    char32_t codePoint = 0;
    at = CodePointEnd(text, at, codePoint);
    // Takes the zero-column code points that follow. For "e" followed by U+0301 (bytes 65 CC 81),
    // starting at 0 returns 3.
    while (at < text.size()) {
        const std::size_t end = CodePointEnd(text, at, codePoint);
        if (Columns(codePoint) != 0) {
            break;
        }
        at = end;
    }
    return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    // Walks back one code point at a time until one takes columns. From 3 in "e" plus U+0301 it
    // stops at U+0301's start (1), which has zero columns, then at 0. If no such code point is
    // found it ends at 0.
    while (at > 0) {
        at = CodePointStart(text, at);
        char32_t codePoint = 0;
        CodePointEnd(text, at, codePoint);
        if (Columns(codePoint) != 0) {
            break;
        }
    }
    return at;
}

}  // namespace Frontend::Utf8
