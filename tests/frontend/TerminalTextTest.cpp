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

}  // namespace
