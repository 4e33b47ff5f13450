/*
 * Turns UTF-8 or UTF-16 bytes into UTF-8 text, replacing ill-formed input with U+FFFD.
 * DetectByteOrderMark reports which encoding a leading mark names and how many bytes it takes, so
 * the caller can skip it. DecodeText then dispatches either to the UTF-8 validator, which copies
 * well-formed runs unchanged, or to the UTF-16 decoder, which pairs surrogates and re-encodes
 * every code point through AppendUtf8.
 */
#include "platform/runtime/TextDecoding.h"

#include <cstdint>

namespace Runtime::Detail {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Chooses 1 to 4 bytes by the code point's range; U+FFFD, below 0x10000, becomes EF BF BD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The well-formed byte sequences of Unicode's table 3-7: a lead byte fixes the length and the
// range of the second byte; the later bytes are always 80..BF.
struct Lead {
    int Length;
    unsigned char SecondLow;
    unsigned char SecondHigh;
};

// Length 0 marks a byte that cannot start a sequence: 80..BF, C0, C1 and F5..FF. E0 and ED are
// tested before the E1..EF range so that their narrowed second-byte ranges apply, rejecting
// overlong forms and surrogates; F0 and F4 likewise reject overlong forms and code points above
// U+10FFFF.
Lead LeadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {2, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

std::string DecodeUtf8(std::span<const unsigned char> bytes) {
    std::string out;
    // This is only a first guess: each replaced byte can grow into three output bytes.
    out.reserve(bytes.size());
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    // Well-formed bytes are copied a run at a time, not one by one.
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        const Lead lead = LeadOf(b);
        std::size_t valid = 1;  // bytes of the sequence that are well-formed so far
        // The loop stops at the first byte that does not fit or at the end of input, so valid ends
        // as the length of the longest well-formed prefix; for a lead of length 0 it stays 1.
        while (lead.Length > 0 && valid < static_cast<std::size_t>(lead.Length) &&
               i + valid < bytes.size()) {
            const unsigned char next = bytes[i + valid];
            const bool fits = valid == 1 ? next >= lead.SecondLow && next <= lead.SecondHigh
                                         : next >= 0x80 && next <= 0xBF;
            if (!fits) {
                break;
            }
            ++valid;
        }
        // An impossible or incomplete sequence becomes one U+FFFD for its whole prefix, and the
        // byte that broke it is looked at again as a lead. For example, E0 A0 41 gives U+FFFD and
        // then "A".
        if (lead.Length == 0 || valid != static_cast<std::size_t>(lead.Length)) {
            out.append(text + runStart, i - runStart);
            AppendUtf8(out, kReplacement);
            runStart = i + valid;
        }
        i += valid;
    }
    // Flushes the last well-formed run, which is everything when no replacement occurred.
    out.append(text + runStart, bytes.size() - runStart);
    return out;
}

std::string DecodeUtf16(std::span<const unsigned char> bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t index) {
        const unsigned char first = bytes[2 * index];
        const unsigned char second = bytes[2 * index + 1];
        // For example, bytes 3D D8 read little-endian give the unit D83D.
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    const std::size_t units = bytes.size() / 2;
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char16_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A low surrogate, or a high one not followed by a low one, becomes U+FFFD; a unit after
        // an unmatched high surrogate is decoded on its own.
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        AppendUtf8(out, surrogate ? kReplacement : char32_t{unit});
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(out, kReplacement);  // half a code unit at the end
    }
    return out;
}

}  // namespace

// A mark counts only when all of its bytes are present; otherwise the bytes are taken as UTF-8
// with nothing skipped.
std::pair<TextEncoding, std::size_t> DetectByteOrderMark(std::span<const unsigned char> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        return {TextEncoding::Utf8, 3};
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return {TextEncoding::Utf16LittleEndian, 2};
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return {TextEncoding::Utf16BigEndian, 2};
    }
    return {TextEncoding::Utf8, 0};
}

std::string DecodeText(std::span<const unsigned char> bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf16LittleEndian:
            return DecodeUtf16(bytes, false);
        case TextEncoding::Utf16BigEndian:
            return DecodeUtf16(bytes, true);
        case TextEncoding::Utf8:
            break;
    }
    return DecodeUtf8(bytes);
}

}  // namespace Runtime::Detail
