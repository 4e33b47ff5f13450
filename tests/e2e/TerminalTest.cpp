// The real program on a pseudo-terminal, as a person types at it: the screen is read back through
// a small model of the terminal (rows that wrap, wide characters, carriage return, erase, cursor
// movement, a resize), so a test sees what the person would see.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PseudoTerminal.h"

namespace EndToEnd {
namespace {

// On the real clock: the bar moves by itself, and each second draws the page again.
TEST(TerminalTest, TypedTextStaysOnThePromptAcrossRedrawsAndBelowTheDiagnosticLine) {
    Terminal terminal({});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    for (const char* command :
         {"tap Continue\r", "tap Show summary\r", "tap Continue\r", "tap Continue\r"}) {
        terminal.Type(command);
        ASSERT_TRUE(terminal.ReadUntil("== "));
    }
    terminal.Type("tap Start progress\r");
    ASSERT_TRUE(terminal.ReadUntil("[----------] 0.0\r\n")) << terminal.Drawn();
    terminal.Type("sta");
    ASSERT_TRUE(terminal.ReadUntil("sta"));
    // The next redraw, whichever step of the bar it shows.
    ASSERT_TRUE(terminal.ReadUntil("ProgressBar progressBar: ["));
    ASSERT_TRUE(terminal.ReadUntil("> sta"));
    EXPECT_EQ(terminal.Shown().LastLine(), "> sta");
    EXPECT_EQ(terminal.Shown().Column(), 5u);

    // Left twice and an insert: the cursor stays where it was across the next redraw.
    terminal.Type("\x1b[D\x1b[DX");
    ASSERT_TRUE(terminal.ReadUntil("X"));
    ASSERT_TRUE(terminal.ReadUntil("ProgressBar progressBar: ["));
    ASSERT_TRUE(terminal.ReadUntil("> sXta"));
    EXPECT_EQ(terminal.Shown().LastLine(), "> sXta");
    EXPECT_EQ(terminal.Shown().Column(), 4u);

    // The run's diagnostic line stands alone above the outcome page and the prompt.
    ASSERT_TRUE(terminal.ReadUntil("== ProgressOutcomePage"));
    ASSERT_TRUE(terminal.ReadUntil("> sXta"));
    const std::vector<std::string>& lines = terminal.Shown().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "System.Int32"), lines.end());
    EXPECT_EQ(terminal.Shown().LastLine(), "> sXta");

    // Backspace over the insert, then the rest of the command runs it.
    terminal.Type("\x7f\x1b[C\x1b[Cck\r");
    ASSERT_TRUE(terminal.ReadUntil("TimedProgressPage\r\nProgressOutcomePage"));
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Status(), 0);
}

// Ctrl-Z in a terminal that no shell controls: the system ignores the stop, and the program
// takes the terminal back at once with the typed text on its prompt.
TEST(TerminalTest, CtrlZGivesTheTerminalBackAndTheTypedTextReturns) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    terminal.Type("sta");
    ASSERT_TRUE(terminal.ReadUntil("sta"));
    terminal.Type("\x1a");
    ASSERT_TRUE(terminal.ReadUntil("sta"));
    EXPECT_EQ(terminal.Shown().LastLine(), "> sta");
    terminal.Type("ck\r");
    ASSERT_TRUE(terminal.ReadUntil("StartPage\r\n"));
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// The program's text is UTF-8 whatever the locale says, and the prompt's cursor moves by whole
// characters: left over 😀 and y, a backspace takes 日 whole. Controls typed (a bidirectional
// override, Ctrl-V Ctrl-A) show escaped.
TEST(TerminalTest, TypedTextArrivesWholeUnderAnyLocale) {
    for (const Locale& locale :
         {Locale{}, Locale{""}, Locale{"C"}, Locale{"tr_TR.UTF-8"}, Locale{"C.UTF-8"}}) {
        SCOPED_TRACE(locale.Lang ? "LANG=" + *locale.Lang : "LC_ALL=C");
        Terminal terminal({"--clock", "virtual"}, locale);
        ASSERT_TRUE(terminal.ReadUntil("> "));
        terminal.Type("tap x日😀y");
        ASSERT_TRUE(terminal.ReadUntil("y"));
        terminal.Type("\x1b[D\x1b[D\x7fİ");
        ASSERT_TRUE(terminal.ReadUntil("İ"));
        EXPECT_EQ(terminal.Shown().LastLine(), "> tap xİ😀y");
        EXPECT_EQ(terminal.Shown().Column(), 8u);
        terminal.Type("\r");
        ASSERT_TRUE(terminal.ReadUntil("no control 'xİ😀y' on StartPage"));

        terminal.Type("tap a\u202E\x16\x01");
        ASSERT_TRUE(terminal.ReadUntil("\\x01"));
        EXPECT_EQ(terminal.Shown().LastLine(), "> tap a\\u202E\\x01");
        terminal.Type("\r");
        ASSERT_TRUE(terminal.ReadUntil("no control 'a\\u202E\\x01' on StartPage"));
        terminal.Type("quit\r");
        EXPECT_EQ(terminal.Status(), 0);
    }
}

// After each resize, narrower and wider, the page stays whole and exactly one prompt shows the
// whole typed line, which wraps at every width.
TEST(TerminalTest, AResizedWindowShowsOnePromptWithTheWholeLine) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    std::string typed = "tap ";
    for (int i = 0; typed.size() < 140; ++i) {
        typed += "word" + std::to_string(i) + " 日 ";
    }
    typed += "END";
    terminal.Type(typed);
    ASSERT_TRUE(terminal.ReadUntil("END"));
    for (const std::size_t columns : {60, 130, 45, 100}) {
        SCOPED_TRACE(columns);
        terminal.Resize(columns);
        ASSERT_TRUE(terminal.ReadUntil("END"));
        const std::vector<std::string> lines = terminal.Shown().Joined();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with(">"); }),
                  1);
        EXPECT_EQ(lines.back(), "> " + typed);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Button StartControl2: [ Continue ]"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "== StartPage =="), 1);
    }
    terminal.Type("\r");
    ASSERT_TRUE(terminal.ReadUntil("on StartPage"));
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// On the real clock: what is typed during a wait shows on the prompt, and a line finished then
// runs once the wait is over, its output on lines of its own.
TEST(TerminalTest, ThePromptStaysLiveWhileAWaitRuns) {
    Terminal terminal({});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    terminal.Type("wait 4\r");
    terminal.Type("sta");
    ASSERT_TRUE(terminal.ReadUntil("> sta"));
    terminal.Type("ck\r");
    // The screen drawn when the wait is over, then the output of the line typed during it.
    ASSERT_TRUE(terminal.ReadUntil("== StartPage"));
    ASSERT_TRUE(terminal.ReadUntil("StartPage\r\n"));
    ASSERT_TRUE(terminal.ReadUntil("> "));
    const std::vector<std::string> lines = terminal.Shown().Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "StartPage");
    EXPECT_EQ(terminal.Shown().LastLine(), "> ");
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// A paste far longer than the terminal takes in one read arrives whole, characters cut between
// reads included.
TEST(TerminalTest, ALongPasteArrivesWhole) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    std::string pasted;
    while (pasted.size() < 40000) {
        pasted += "paste İ日本😀 ";
    }
    pasted += "end";
    terminal.Paste("tap " + pasted + "\r");
    ASSERT_TRUE(terminal.ReadUntil("no control '" + pasted + "' on StartPage"));
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// Tab completes command names and the targets of the page on top (a button by its text too),
// lists them on a second Tab, and never offers file names.
TEST(TerminalTest, TabOffersCommandsAndTargetsOnly) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    struct Case {
        std::string Keys;
        std::string Shown;
    };
    for (const Case& step : std::vector<Case>{
             {"ta\t", "> tap "},
             {"Cont\t", "> tap Continue "},
             {"\x15s\t\t", "> s"},
             {"\x15tap StartC\t", "> tap StartControl"},
             {"\x15pick b\t", "> pick banner "},
             {"\x15type logo b\t", "> type logo b"},
             {"\x15tap C\t\t", "> tap Co"},
         }) {
        SCOPED_TRACE(step.Keys);
        terminal.Type(step.Keys + "\x05!");
        ASSERT_TRUE(terminal.ReadUntil("!"));
        EXPECT_EQ(terminal.Shown().LastLine(), step.Shown + "!");
        terminal.Type("\x7f");
    }
    const std::vector<std::string> lines = terminal.Shown().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "set  show  stack"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CommonHeader  Continue"), 1);
    terminal.Type("\x15tap \t\t");
    ASSERT_TRUE(terminal.ReadUntil("Text list"));
    ASSERT_TRUE(terminal.ReadUntil("> tap "));
    EXPECT_EQ(terminal.Shown().Lines().end()[-2],
              "CommonHeader  Continue  StartControl1  StartControl2  Text list  banner  logo");
    terminal.Type("\x15quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

}  // namespace
}  // namespace EndToEnd
