/*
 * Checks ParseCommand one line at a time. Blank and comment lines give no command. An accepted
 * line gives a command whose Kind, Target, Text, Index, Date or Seconds the tests read back. A
 * refused line throws CommandError, and its what() must match one exact line naming the command
 * and its usage. The parameterized suite pairs each bad line with that message, and the last test
 * checks that control bytes quoted in a message come back escaped.
 */
#include <gtest/gtest.h>

#include "frontend/Command.h"

namespace {

using Frontend::CommandError;
using Frontend::CommandKind;
using Frontend::ParseCommand;

// "\r\n" is in the list, so a line that still has its line ending counts as blank. An empty
// optional means there is nothing to run; it is not an error.
TEST(ParseCommandTest, BlankAndCommentLinesAreSkipped) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented", "\r\n"}) {
        EXPECT_FALSE(ParseCommand(line).has_value()) << line;
    }
}

// The target is the rest of the line with trailing blanks trimmed. '#' starts a comment only after
// a blank, so Item#1 keeps it, and quotes let a target hold " #".
TEST(ParseCommandTest, TapTakesTheWholeRestSoButtonTextsMayHaveBlanks) {
    EXPECT_EQ(ParseCommand("tap Show summary  ")->Target, "Show summary");
    EXPECT_EQ(ParseCommand("tap \"Back to start\"")->Target, "Back to start");
    EXPECT_EQ(ParseCommand("tap star3\r\n")->Target, "star3");
    EXPECT_EQ(ParseCommand("tap Start progress   # the timed step")->Target, "Start progress");
    EXPECT_EQ(ParseCommand("tap Item#1")->Target, "Item#1");
    EXPECT_EQ(ParseCommand("tap \"Item #1\" # quoted")->Target, "Item #1");
}

// Text starts right after the one blank that follows the target. The second blank of "  two"
// stays, and '#' there is text, not a comment. set with no text gives an empty Text.
TEST(ParseCommandTest, TypeAndSetKeepTheirTextVerbatim) {
    const auto type = ParseCommand("type sessionText1Entry  two  blanks # not a comment");
    EXPECT_EQ(type->Kind, CommandKind::Type);
    EXPECT_EQ(type->Target, "sessionText1Entry");
    EXPECT_EQ(type->Text, " two  blanks # not a comment");
    const auto clear = ParseCommand("set sessionText2Entry");
    EXPECT_EQ(clear->Kind, CommandKind::Set);
    EXPECT_EQ(clear->Text, "");
}

// A comment after a number is dropped, and -1 parses as an index. waitfor without seconds falls
// back to DefaultWaitForSeconds. 2024-02-29 is accepted because 2024 is a leap year.
TEST(ParseCommandTest, NumbersDatesAndTrailingComments) {
    EXPECT_EQ(ParseCommand("pick mood 2 # Busy")->Index, 2);
    EXPECT_EQ(ParseCommand("pick mood -1")->Index, -1);
    EXPECT_EQ(ParseCommand("date visitDate 2024-02-29")->Date, Runtime::DateTime(2024, 2, 29));
    EXPECT_DOUBLE_EQ(ParseCommand("wait 0.25")->Seconds, 0.25);
    const auto waitFor = ParseCommand("waitfor ProgressOutcomePage1");
    EXPECT_EQ(waitFor->Target, "ProgressOutcomePage1");
    EXPECT_DOUBLE_EQ(waitFor->Seconds, Frontend::DefaultWaitForSeconds);
    EXPECT_DOUBLE_EQ(ParseCommand("waitfor StartPage 12.5")->Seconds, 12.5);
    EXPECT_EQ(ParseCommand("quit")->Kind, CommandKind::Quit);
}

// One refused line and the exact what() text it must raise.
struct BadLine {
    const char* Line;
    const char* Message;
};

class ParseCommandErrorTest : public testing::TestWithParam<BadLine> {};

// FAIL() returns from the test body, so reaching it means ParseCommand returned instead of
// throwing. Any exception other than CommandError escapes and fails the test as well.
TEST_P(ParseCommandErrorTest, RefusedWithOneClearLine) {
    try {
        ParseCommand(GetParam().Line);
        FAIL() << "accepted: " << GetParam().Line;
    } catch (const CommandError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().Message);
    }
}

// Command names match by case, so "Show" is unknown. An empty quoted target counts as missing.
// Dates must be zero-padded and real: 2023-02-29 and year 0000 are refused. Seconds must be a
// finite number from 0 to 86400, so nan, -1, 86401 and 1e9 are all refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandErrorTest,
    testing::Values(
        BadLine{"frobnicate now",
                "unknown command 'frobnicate' (commands: show, stack, controls, tap, type, set, "
                "pick, date, wait, waitfor, quit)"},
        BadLine{"Show",
                "unknown command 'Show' (commands: show, stack, controls, tap, type, set, "
                "pick, date, wait, waitfor, quit)"},
        BadLine{"show me", "show: unexpected argument 'me' (usage: show)"},
        BadLine{"tap", "tap: missing TARGET (usage: tap TARGET)"},
        BadLine{"tap \"\"", "tap: missing TARGET (usage: tap TARGET)"},
        BadLine{"tap # comment", "tap: missing TARGET (usage: tap TARGET)"},
        BadLine{"set # comment", "set: missing TARGET (usage: set TARGET [TEXT])"},
        BadLine{"type\t#x y", "type: missing TARGET (usage: type TARGET TEXT)"},
        BadLine{"tap \"Item", "tap: missing closing '\"' (usage: tap TARGET)"},
        BadLine{"tap \"A\" B", "tap: unexpected argument 'B' (usage: tap TARGET)"},
        BadLine{"type sessionText1Entry", "type: missing TEXT (usage: type TARGET TEXT)"},
        BadLine{"set", "set: missing TARGET (usage: set TARGET [TEXT])"},
        BadLine{"pick mood", "pick: missing INDEX (usage: pick TARGET INDEX)"},
        BadLine{"pick mood two", "pick: 'two' is not a whole number (usage: pick TARGET INDEX)"},
        BadLine{"pick mood 1 2", "pick: unexpected argument '2' (usage: pick TARGET INDEX)"},
        BadLine{"date visitDate 2024-2-3",
                "date: '2024-2-3' is not a date of the form YYYY-MM-DD (usage: date TARGET "
                "YYYY-MM-DD)"},
        BadLine{"date visitDate 2023-02-29",
                "date: 2023-02-29 is not a date of the calendar (usage: date TARGET YYYY-MM-DD)"},
        BadLine{"date visitDate 0000-01-01",
                "date: 0000-01-01 is not a date of the calendar (usage: date TARGET YYYY-MM-DD)"},
        BadLine{"wait", "wait: missing SECONDS (usage: wait SECONDS)"},
        BadLine{"wait soon", "wait: 'soon' is not a number of seconds (usage: wait SECONDS)"},
        BadLine{"wait nan", "wait: 'nan' is not a number of seconds (usage: wait SECONDS)"},
        BadLine{"wait -1", "wait: -1 seconds is outside 0 to 86400 (usage: wait SECONDS)"},
        BadLine{"wait 86401", "wait: 86401 seconds is outside 0 to 86400 (usage: wait SECONDS)"},
        BadLine{"waitfor", "waitfor: missing PAGECLASS (usage: waitfor PAGECLASS [SECONDS])"},
        BadLine{"waitfor StartPage 1e9",
                "waitfor: 1e9 seconds is outside 0 to 86400 (usage: waitfor PAGECLASS [SECONDS])"}),
    [](const auto& testInfo) { return "Line" + std::to_string(testInfo.index); });

// what() ends at the first NUL, so a quoted NUL must already be escaped in the message.
TEST(ParseCommandTest, ErrorsQuoteTextWithControlsWholeAndEscaped) {
    const std::string commands =
        " (commands: show, stack, controls, tap, type, set, pick, date, wait, waitfor, quit)";
    // The first two lines are built with an explicit length so the embedded NUL stays inside the
    // string instead of ending the literal there.
    const struct {
        std::string Line;
        std::string Message;
    } cases[] = {
        {std::string("sh\0ow", 5), "unknown command 'sh\\x00ow'" + commands},
        {std::string("show \0x", 7), "show: unexpected argument '\\x00x' (usage: show)"},
        {"sh\x1B[2J", "unknown command 'sh\\x1B[2J'" + commands},
    };
    for (const auto& [line, message] : cases) {
        // ADD_FAILURE lets the loop go on, so each case is reported even when an earlier one was
        // wrongly accepted.
        try {
            ParseCommand(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const CommandError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

}  // namespace
