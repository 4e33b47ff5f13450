#pragma once
// The kit's named colour palette, looked up by name for layouts and by value for the front end.
// Default is no colour at all: a control given it uses its own.

#include <optional>
#include <string_view>

#include "platform/runtime/Color.h"

// The palette, once: name and 0..255 components.
#define TB_KIT_COLORS(X)            \
    X(Black, 0x00, 0x00, 0x00)      \
    X(White, 0xFF, 0xFF, 0xFF)      \
    X(Gray, 0x80, 0x80, 0x80)       \
    X(LightGray, 0xD3, 0xD3, 0xD3)  \
    X(DarkGray, 0xA9, 0xA9, 0xA9)   \
    X(Silver, 0xC0, 0xC0, 0xC0)     \
    X(Red, 0xFF, 0x00, 0x00)        \
    X(DarkRed, 0x8B, 0x00, 0x00)    \
    X(Crimson, 0xDC, 0x14, 0x3C)    \
    X(Firebrick, 0xB2, 0x22, 0x22)  \
    X(Maroon, 0x80, 0x00, 0x00)     \
    X(Tomato, 0xFF, 0x63, 0x47)     \
    X(OrangeRed, 0xFF, 0x45, 0x00)  \
    X(Orange, 0xFF, 0xA5, 0x00)     \
    X(Coral, 0xFF, 0x7F, 0x50)      \
    X(Salmon, 0xFA, 0x80, 0x72)     \
    X(Gold, 0xFF, 0xD7, 0x00)       \
    X(Yellow, 0xFF, 0xFF, 0x00)     \
    X(Olive, 0x80, 0x80, 0x00)      \
    X(Lime, 0x00, 0xFF, 0x00)       \
    X(Green, 0x00, 0x80, 0x00)      \
    X(DarkGreen, 0x00, 0x64, 0x00)  \
    X(LightGreen, 0x90, 0xEE, 0x90) \
    X(Teal, 0x00, 0x80, 0x80)       \
    X(Aqua, 0x00, 0xFF, 0xFF)       \
    X(Cyan, 0x00, 0xFF, 0xFF)       \
    X(LightBlue, 0xAD, 0xD8, 0xE6)  \
    X(SkyBlue, 0x87, 0xCE, 0xEB)    \
    X(Blue, 0x00, 0x00, 0xFF)       \
    X(DarkBlue, 0x00, 0x00, 0x8B)   \
    X(Navy, 0x00, 0x00, 0x80)       \
    X(Indigo, 0x4B, 0x00, 0x82)     \
    X(Purple, 0x80, 0x00, 0x80)     \
    X(Violet, 0xEE, 0x82, 0xEE)     \
    X(Fuchsia, 0xFF, 0x00, 0xFF)    \
    X(Magenta, 0xFF, 0x00, 0xFF)    \
    X(Pink, 0xFF, 0xC0, 0xCB)       \
    X(Brown, 0xA5, 0x2A, 0x2A)

namespace Kit {

class Colors {
public:
#define TB_KIT_COLOR_MEMBER(Name, R, G, B) \
    static constexpr Runtime::Color Name = Runtime::Color::FromRgb(R, G, B);
    TB_KIT_COLORS(TB_KIT_COLOR_MEMBER)
#undef TB_KIT_COLOR_MEMBER
    static constexpr Runtime::Color Transparent{1.0, 1.0, 1.0, 0.0};
    static constexpr Runtime::Color Default = Runtime::Color::Default();

    // The colour of a palette name, "Transparent" or "Default", in any letter case; nothing for
    // an unknown name.
    static std::optional<Runtime::Color> FromName(std::string_view name);
    // The first palette name of color ("Default" and "Transparent" included); nothing when the
    // colour is not in the palette.
    static std::optional<std::string_view> NameOf(const Runtime::Color& color);
};

}  // namespace Kit
