/*
 * Checks the named-colour palette in both directions. FromName matches names in any case and gives
 * nullopt for unknown or empty text. NameOf gives the first palette name listed for a colour
 * value, or nullopt when no entry has that value.
 */
#include <gtest/gtest.h>

#include "platform/kit/Colors.h"

namespace {

using Kit::Colors;

TEST(ColorsTest, NamesAreFoundInAnyCase) {
    const std::pair<const char*, Runtime::Color> cases[] = {
        {"Red", Colors::Red},
        {"firebrick", Colors::Firebrick},
        {"DARKRED", Colors::DarkRed},
        {"Default", Runtime::Color::Default()},
        {"transparent", Colors::Transparent},
    };
    for (const auto& [name, color] : cases) {
        EXPECT_EQ(Colors::FromName(name), color) << name;
    }
    EXPECT_EQ(Colors::FromName("Reddish"), std::nullopt);
    EXPECT_EQ(Colors::FromName(""), std::nullopt);
}

TEST(ColorsTest, ColoursAreNamedByTheirFirstPaletteName) {
    EXPECT_EQ(Colors::NameOf(Colors::Crimson), "Crimson");
    EXPECT_EQ(Colors::NameOf(Runtime::Color::FromRgb(0x00, 0x80, 0x00)), "Green");
    // Cyan and Aqua share one value, so NameOf answers "Aqua", the name listed first.
    EXPECT_EQ(Colors::NameOf(Colors::Cyan), "Aqua");
    EXPECT_EQ(Colors::NameOf(Runtime::Color::Default()), "Default");
    EXPECT_EQ(Colors::NameOf(Runtime::Color::FromRgb(1, 2, 3)), std::nullopt);
}

}  // namespace
