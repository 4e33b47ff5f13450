/*
 * Checks the text front end against the shared test screen. The rendered page and the list of
 * addressable controls are each compared with a stored snapshot, and every rendered byte is
 * checked to be printable. Colours are checked to print either by palette name or as hex. Each
 * renderer test builds its own TestScreen, whose constructor has already made the form the main
 * page.
 */
#include <gtest/gtest.h>

#include "Snapshot.h"
#include "TestScreen.h"
#include "frontend/ControlText.h"
#include "frontend/Renderer.h"

namespace {

// Every line ends in a newline, the last included, so {"a", "b"} gives "a\nb\n" and an empty
// vector gives "". Snapshot files must match this layout byte for byte.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

TEST(RendererTest, DrawsTheFormPage) {
    FrontendTests::TestScreen screen;
    FrontendTests::ExpectMatchesSnapshot(Join(Frontend::RenderPage(*screen.Form)),
                                         "RendererTest.form.txt");
}

TEST(RendererTest, ListsTheAddressableControls) {
    FrontendTests::TestScreen screen;
    FrontendTests::ExpectMatchesSnapshot(Join(Frontend::ListControls(*screen.Form)),
                                         "RendererTest.controls.txt");
}

TEST(RendererTest, NoShownTextReachesTheTerminalAsAControlCharacter) {
    FrontendTests::TestScreen screen;
    for (const std::string& line : Frontend::RenderPage(*screen.Form)) {
        for (const char c : line) {
            // The unsigned cast lets bytes of UTF-8 text (0x80 and up) pass. Only C0 bytes below
            // 0x20 and DEL fail.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << line;
        }
    }
}

struct ColourCase {
    Runtime::Color Color;
    const char* Name = "";
};

TEST(ControlTextTest, ColoursShowByTheirPaletteName) {
    // The default colour prints as a word and a palette colour by its name. Any other colour
    // prints as #AARRGGBB with alpha first, so red at half alpha gives #80FF0000.
    const ColourCase cases[] = {
        {Runtime::Color::Default(), "default"},
        {Runtime::Color::FromRgb(0xDC, 0x14, 0x3C), "Crimson"},
        {Runtime::Color::FromRgb(0x12, 0x34, 0x56), "#FF123456"},
        {Runtime::Color{1.0, 0.0, 0.0, 0.5}, "#80FF0000"},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(Frontend::ColourName(c.Color), c.Name);
    }
}

}  // namespace
