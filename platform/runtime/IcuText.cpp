/*
 * Converts between UTF-8 and the UTF-16 that ICU takes, and malformed input becomes U+FFFD in both
 * directions. Decode is the shared step: ToUtf16 calls it for each character and writes one unit
 * or a surrogate pair, while ToUtf8 joins surrogate pairs back and encodes them through
 * AppendUtf8. Decode advances at least one byte on every call, so the loops that use it always
 * move forward.
 */
#include "platform/runtime/IcuText.h"

namespace Runtime::IcuText {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Picks one to four bytes by range. The only caller, ToUtf8, passes values up to U+10FFFF with no
// lone surrogates. Example: U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // Leads C0 and C1 could only start overlong forms of ASCII, and leads F5 and above only values
    // past U+10FFFF, so they take the invalid branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return InvalidCodePoint;
    }
    // A sequence cut off at the end is invalid. Advancing one byte leaves its remaining bytes to
    // be read, and rejected, one by one.
    if (pos + length > text.size()) {
        ++pos;
        return InvalidCodePoint;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return InvalidCodePoint;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below the minimum 0x800), values beyond
    // Unicode, and encoded surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return InvalidCodePoint;
    }
    pos += length;
    return cp;
}

std::u16string ToUtf16(std::string_view text, std::vector<std::size_t>* byteOffsets) {
    // Written in place rather than appended: a byte never makes more than one unit (a four-byte
    // sequence makes two), so the text's size is room enough.
    std::u16string out(text.size(), u'\0');
    std::size_t units = 0;
    if (byteOffsets) {
        byteOffsets->clear();
        byteOffsets->reserve(text.size() + 1);
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        char32_t cp = Decode(text, pos);
        if (cp == InvalidCodePoint) {
            cp = 0xFFFD;
        }
        // 0xD7C0 is 0xD800 minus the 0x40 that the 0x10000 offset adds to cp >> 10. Example:
        // U+1F600 gives D83D DE00, and both units record the same start offset.
        if (cp >= 0x10000) {
            out[units++] = static_cast<char16_t>(0xD7C0 + (cp >> 10));
            out[units++] = static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
            if (byteOffsets) {
                byteOffsets->push_back(start);
            }
        } else {
            out[units++] = static_cast<char16_t>(cp);
        }
        if (byteOffsets) {
            byteOffsets->push_back(start);
        }
    }
    out.resize(units);
    if (byteOffsets) {
        // The final entry lets a caller map a unit range [a, b) to bytes through offsets[b], even
        // when b is the end.
        byteOffsets->push_back(text.size());
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace Runtime::IcuText
