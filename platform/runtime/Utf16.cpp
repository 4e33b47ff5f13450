#include "platform/runtime/Utf16.h"

namespace Runtime::Utf16 {
namespace {

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// A four-byte lead stands for a character outside the basic plane: two UTF-16 units.
constexpr bool IsFourByteLead(unsigned char byte) {
    return byte >= 0xF0U;
}

}  // namespace

std::size_t Length(std::string_view utf8) {
    // Branch-free so that the compiler can vectorise it: a pasted megabyte is counted in one go.
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += static_cast<std::size_t>(!IsContinuation(byte)) +
                 static_cast<std::size_t>(IsFourByteLead(byte));
    }
    return units;
}

std::string_view Prefix(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t width = IsContinuation(lead) ? 0 : (IsFourByteLead(lead) ? 2 : 1);
        if (units + width > maxUnits) {
            break;
        }
        units += width;
        ++i;
        while (i < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i]))) {
            ++i;
        }
    }
    return utf8.substr(0, i);
}

}  // namespace Runtime::Utf16
