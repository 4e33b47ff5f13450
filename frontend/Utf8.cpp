#include "frontend/Utf8.h"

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

}  // namespace Frontend::Utf8
