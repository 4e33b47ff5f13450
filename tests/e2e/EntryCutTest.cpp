// Entries that both cut their text to a length and check it: what the screen shows is the
// verdict on the text that the entry keeps after the cut.

#include <gtest/gtest.h>

#include "Program.h"

namespace {

using EndToEnd::ExpectLinesInOrder;
using EndToEnd::RunScript;

TEST(EntryCutTest, TheNameVerdictJudgesTheTextLeftAfterTheCut) {
    const auto run = RunScript(
        "tap Continue\n"
        "tap Show summary\n"
        // A character the name pattern refuses, typed past the limit of 24.
        "set sessionText1Entry abcdefghijklmnopqrstuvwx\n"
        "type sessionText1Entry !\n"
        "show\n"
        // A character of two UTF-16 units with one unit left: the cut drops it whole.
        "set sessionText1Entry abcdefghijklmnopqrstuvw\n"
        "type sessionText1Entry \xF0\x9F\x98\x80\n"
        "show\n"
        // The same character with no unit left.
        "set sessionText1Entry abcdefghijklmnopqrstuvwx\n"
        "type sessionText1Entry \xF0\x9F\x98\x80\n"
        "show\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ExpectLinesInOrder(run.Out,
                       {
                           "== SessionSummaryPage ==",
                           "Entry sessionText1Entry: abcdefghijklmnopqrstuvwx (colour: default)",
                           "Label nameValid: valid",
                           "Entry sessionText1Entry: abcdefghijklmnopqrstuvw (colour: default)",
                           "Label nameValid: valid",
                           "Entry sessionText1Entry: abcdefghijklmnopqrstuvwx (colour: default)",
                           "Label nameValid: valid",
                       });
}

}  // namespace
