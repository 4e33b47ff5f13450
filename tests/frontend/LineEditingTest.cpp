// The prompt's parts without a terminal: keys read from bytes, the drawing of the typed line, the
// character steps and widths, and what Tab offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScreen.h"
#include "frontend/CommandCompletion.h"
#include "frontend/Keys.h"
#include "frontend/PromptLine.h"
#include "frontend/Utf8.h"

namespace {

using Frontend::Key;
using Frontend::KeyKind;

// A text key shows as [text] and any other key as <n>, where n is its KeyKind's numeric value.
// This matches the code() helper below.
std::string Describe(const std::vector<Key>& keys) {
    std::string text;
    for (const Key& key : keys) {
        text += key.Kind == KeyKind::Text ? "[" + key.Text + "]"
                                          : "<" + std::to_string(static_cast<int>(key.Kind)) + ">";
    }
    return text;
}

TEST(KeysTest, BytesBecomeKeysAndACutKeyWaitsForTheRest) {
    const auto code = [](KeyKind kind) {
        return "<" + std::to_string(static_cast<int>(kind)) + ">";
    };
    struct Case {
        std::string Bytes;
        std::string Keys;
        std::size_t Used;
    };
    // Used counts the bytes consumed. A cut UTF-8 character like E6 97, or a cut escape like ESC
    // [, is left for the next read. FF becomes U+FFFD. Ctrl-V passes the next byte through as
    // text, and a trailing Ctrl-V with nothing after it waits. 16 is 3 + 6 + 3 + 4 bytes of the
    // four sequences.
    for (const Case& c : std::vector<Case>{
             {"ab\xC4\xB0\xE6\x97\xA5", "[abİ日]", 7},
             {"ab\xE6\x97", "[ab]", 2},
             {"a\xFF", "[a\xEF\xBF\xBD]", 2},
             {"\x1b[D\x1b[1;5C\x1bOH\x1b[3~",
              code(KeyKind::Left) + code(KeyKind::WordRight) + code(KeyKind::Home) +
                  code(KeyKind::Delete),
              16},
             {"x\x1b[", "[x]", 1},
             {"\x16\x01\x16", "[\x01]", 2},
             {"a\rb\t\x7f",
              "[a]" + code(KeyKind::Enter) + "[b]" + code(KeyKind::Tab) + code(KeyKind::Backspace),
              5},
             {"\x1b]0;t\x07z", "[0;tz]", 7},
         }) {
        SCOPED_TRACE(c.Bytes);
        std::vector<Key> keys;
        EXPECT_EQ(Frontend::DecodeKeys(c.Bytes, keys), c.Used);
        EXPECT_EQ(Describe(keys), c.Keys);
    }
}

// Wide CJK and emoji take 2 columns, while U+0301 and U+200D take 0. NextCharacter steps over a
// base and its combining marks together: e (1 byte) plus U+0301 (2 bytes) ends at 3, and 日 ends at
// 6.
TEST(Utf8Test, CharactersAreWholeAndTakeTheirColumns) {
    EXPECT_EQ(Frontend::Utf8::Columns(U'a'), 1);
    EXPECT_EQ(Frontend::Utf8::Columns(U'日'), 2);
    EXPECT_EQ(Frontend::Utf8::Columns(U'😀'), 2);
    EXPECT_EQ(Frontend::Utf8::Columns(0x0301), 0);
    EXPECT_EQ(Frontend::Utf8::Columns(0x200D), 0);
    EXPECT_EQ(Frontend::Utf8::Columns(0x202E), 1);
    const std::string text = "e\xCC\x81日";  // e, a combining acute, 日
    EXPECT_EQ(Frontend::Utf8::NextCharacter(text, 0), 3u);
    EXPECT_EQ(Frontend::Utf8::NextCharacter(text, 3), 6u);
    EXPECT_EQ(Frontend::Utf8::PreviousCharacter(text, 6), 3u);
    EXPECT_EQ(Frontend::Utf8::PreviousCharacter(text, 3), 0u);
}

// Ten columns: "> " and eight more fill the first row.
TEST(PromptLineTest, TypingAtTheEndWritesOnlyWhatWasTyped) {
    // "> abcdefgh" is exactly 10 columns. The \x01 goes out as the four characters \x01 rather
    // than the raw byte, so it wraps to a second row.
    Frontend::PromptLine line("> ", 10);
    std::string out;
    line.Show(out);
    EXPECT_EQ(out, "> ");
    out.clear();
    line.Insert("abcdefgh", out);
    line.Insert("\x01", out);
    EXPECT_EQ(out, "abcdefgh\\x01");
    out.clear();
    // The cursor is on the second row, so Hide goes up one row, returns to column 0 and erases
    // down.
    line.Hide(out);
    EXPECT_EQ(out, "\x1b[1A\r\x1b[J");
}

TEST(PromptLineTest, TheCursorIsPlacedAsTheTerminalWrapsWideCharacters) {
    // "> ab" takes 4 of the 5 columns, so the 2-column 日 fills columns 0-1 of row 2. MoveTo(0)
    // goes up a row and 2 right, past the prompt. MoveTo(end) goes down a row and 2 right, after
    // 日.
    Frontend::PromptLine line("> ", 5);
    std::string out;
    line.Show(out);
    line.Insert("ab日", out);  // 日 does not fit in the last column and starts the second row
    out.clear();
    line.MoveTo(0, out);
    EXPECT_EQ(out, "\r\x1b[1A\x1b[2C");
    out.clear();
    line.MoveTo(line.Text().size(), out);
    EXPECT_EQ(out, "\r\x1b[1B\x1b[2C");
    out.clear();
    // "> ab日" is 6 columns, within 7, so it is erased and drawn again from column 0 with no move
    // up.
    line.Resize(7, out);  // rewrapped by the terminal: one row now
    EXPECT_EQ(out, "\r\x1b[J> ab日");
}

// No movement reaches the column past a full row: the character before it is written again.
TEST(PromptLineTest, ThePointAfterAFullRowIsReachedByWritingTheCharacterBefore) {
    // "> ab" fills all 4 columns, and position 2 is the end. CR and 3 right reach column 3, and
    // writing b again leaves the cursor past the full row.
    Frontend::PromptLine line("> ", 4);
    std::string out;
    line.Show(out);
    line.Insert("ab", out);
    line.MoveTo(0, out);
    out.clear();
    line.MoveTo(2, out);
    EXPECT_EQ(out, "\r\x1b[3Cb");
}

// Start is the byte offset where the completed word begins, as in 5 for "tap  co". Command names
// are offered for the first word and targets for the first argument of tap or set. Nothing is
// offered for "pick Cont" on this page, for a second argument, after quit, or with no page.
TEST(CommandCompletionTest, OffersCommandNamesAndThePagesTargets) {
    FrontendTests::TestScreen screen;
    const Kit::Element* page = screen.Form.get();
    struct Case {
        std::string Before;
        std::size_t Start;
        std::vector<std::string> Candidates;
    };
    for (const Case& c : std::vector<Case>{
             {"s", 0, {"set", "show", "stack"}},
             {"  ta", 2, {"tap"}},
             {"tap Cont", 4, {"Continue", "Continue later"}},
             {"tap  co", 5, {"codeEntry", "countButton"}},
             {"set n", 4, {"nameEntry"}},
             {"pick Cont", 0, {}},
             {"set nameEntry x", 0, {}},
             {"quit ", 0, {}},
         }) {
        SCOPED_TRACE(c.Before);
        const Frontend::Completion found = Frontend::CompleteCommand(c.Before, page);
        EXPECT_EQ(found.Candidates, c.Candidates);
        if (!c.Candidates.empty()) {
            EXPECT_EQ(found.Start, c.Start);
        }
    }
    EXPECT_TRUE(Frontend::CompleteCommand("tap ", nullptr).Candidates.empty());
}

}  // namespace
