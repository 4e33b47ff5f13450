/*
 * Looks up palette colours by name, ignoring ASCII letter case, and by value. Both directions scan
 * one table in which Default and Transparent come before the palette.
 */
#include "platform/kit/Colors.h"

#include <array>
#include <utility>

namespace Kit {
namespace {

struct NamedColor {
    std::string_view Name;
    Runtime::Color Value;
};

// Order matters for NameOf, where the first entry with a matching value wins. So Aqua names the
// value it shares with Cyan, and Fuchsia the one it shares with Magenta.
constexpr std::array kNamedColors{NamedColor{"Default", Colors::Default},
                                  NamedColor{"Transparent", Colors::Transparent},
#define TB_KIT_COLOR_ENTRY(Name, R, G, B) NamedColor{#Name, Colors::Name},
                                  TB_KIT_COLORS(TB_KIT_COLOR_ENTRY)
#undef TB_KIT_COLOR_ENTRY
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            // Only ASCII A to Z are folded; any other byte must match exactly.
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Runtime::Color> Colors::FromName(std::string_view name) {
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoringCase(named.Name, name)) {
            return named.Value;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> Colors::NameOf(const Runtime::Color& color) {
    for (const auto& named : kNamedColors) {
        if (named.Value == color) {
            return named.Name;
        }
    }
    return std::nullopt;
}

}  // namespace Kit
