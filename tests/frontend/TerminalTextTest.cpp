#include <gtest/gtest.h>

#include "frontend/TerminalText.h"

namespace {

struct EscapeCase {
    const char* Name;
    std::string Input;
    std::string Expected;
};

class EscapeControlsTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeControlsTest, ShowsControlsVisibly) {
    EXPECT_EQ(Frontend::EscapeControls(GetParam().Input), GetParam().Expected);
}

// Newline, tab and return get letter escapes, and other C0 bytes and DEL get \xNN in upper-case
// hex. ESC is escaped on its own, so the "[2J" after it stays as literal text. A C1 control counts
// only when properly UTF-8 encoded; the same byte standing alone is malformed. Each byte of a bad
// sequence gets its own replacement, so the two-byte truncated and overlong cases yield two and
// the three-byte surrogate case yields three.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeControlsTest,
    testing::Values(EscapeCase{"Plain", "Not recorded yet", "Not recorded yet"},
                    EscapeCase{"Empty", "", ""}, EscapeCase{"NonAscii", "Café ★ 𝄞", "Café ★ 𝄞"},
                    EscapeCase{"NewlineTabReturn", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
                    EscapeCase{"EscapeSequence", "\x1B[2Jgone", "\\x1B[2Jgone"},
                    EscapeCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                    EscapeCase{"Bell", "\a", "\\x07"}, EscapeCase{"Delete", "\x7F", "\\x7F"},
                    EscapeCase{"C1Csi",
                               "\xC2\x9B"
                               "31m",
                               "\\u009B31m"},
                    EscapeCase{"C1NextLine", "\xC2\x85", "\\u0085"},
                    EscapeCase{"RawC1Byte",
                               "\x9B"
                               "31m",
                               "\xEF\xBF\xBD"
                               "31m"},
                    EscapeCase{"Truncated", "ab\xE2\x98", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
                    EscapeCase{"Overlong", "\xC0\x9B", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    EscapeCase{"Surrogate", "\xED\xA0\x80",
                               "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Text typed into an entry must not be able to reorder what the screen shows after it.
TEST(EscapeControlsBidiTest, EmbeddingsOverridesAndIsolatesAreShownVisibly) {
    // Only the embedding, override and isolate characters are escaped. The four neighbour rows sit
    // just outside those two ranges, so a check widened by one code point on either side would
    // fail.
    const struct {
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"\u202A", "\\u202A"},
        {"\u202B", "\\u202B"},
        {"\u202C", "\\u202C"},
        {"\u202D", "\\u202D"},
        {"a\u202Eb", "a\\u202Eb"},
        {"\u2066", "\\u2066"},
        {"\u2067", "\\u2067"},
        {"\u2068", "\\u2068"},
        {"\u2069", "\\u2069"},
        // Their neighbours are ordinary text.
        {"\u2029", "\u2029"},
        {"\u202F", "\u202F"},
        {"\u2065", "\u2065"},
        {"\u206A", "\u206A"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Frontend::EscapeControls(text), shown) << shown;
    }
}

}  // namespace
