// The program's command line, its script errors and its other ways of reading commands.

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "Program.h"

namespace {

using EndToEnd::RunProgram;
using EndToEnd::RunScript;

// Help goes to standard output with status 0 and names the options, the command usages and the
// 86400-second limit on a wait.
TEST(CommandLineTest, HelpListsTheOptionsAndTheCommands) {
    const auto run = RunProgram({"--help"});
    EXPECT_EQ(run.Status, 0);
    for (const char* text : {"Usage: tallowbrook", "--script", "--clock", "--version",
                             "waitfor PAGECLASS [SECONDS]", "tap TARGET", "at most 86400 s"}) {
        EXPECT_NE(run.Out.find(text), std::string::npos) << text << "\n" << run.Out;
    }
}

// The output is the name, a space, a version of digits and dots only, and one newline; the version
// is whatever lies between the prefix and that last character.
TEST(CommandLineTest, VersionPrintsTheProgramAndItsVersion) {
    const auto run = RunProgram({"--version"});
    EXPECT_EQ(run.Status, 0);
    const std::string prefix = "tallowbrook ";
    // Guarantees at least one version character plus the newline before the substrings are taken.
    ASSERT_GT(run.Out.size(), prefix.size() + 1) << run.Out;
    EXPECT_EQ(run.Out.substr(0, prefix.size()), prefix);
    const std::string version = run.Out.substr(prefix.size(), run.Out.size() - prefix.size() - 1);
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.back(), '\n');
}

// A bad clock value, an unknown option, a missing script and a directory given as a script each
// give status 2, nothing on standard output, and a message prefixed with the program name.
TEST(CommandLineTest, ABadOptionIsAUsageError) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--clock", "sideways"},
                                               {"--frobnicate"},
                                               {"--script", "/no/such/script.tb"},
                                               {"--script", testing::TempDir()}}) {
        const auto run = RunProgram(args);
        EXPECT_EQ(run.Status, 2) << args.front();
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("tallowbrook: "), std::string::npos) << run.Err;
    }
}

TEST(CommandLineTest, AScriptErrorNamesTheLineAndEndsWithStatusOne) {
    const auto run = RunScript("# first\nstack\nfrobnicate\nstack\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "StartPage\n");
    EXPECT_EQ(run.Err, "tallowbrook: " + EndToEnd::LastScriptPath() +
                           ":3: unknown command 'frobnicate' (commands: show, stack, controls, "
                           "tap, type, set, pick, date, wait, waitfor, quit)\n");
}

// "#" starts a comment even where the target belongs, so tap sees none. The wait range is 0 to
// 86400 inclusive, so 86401 is one over.
TEST(CommandLineTest, ACommentInPlaceOfTheTargetAndAWaitPastADayAreRefused) {
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {"tap # comment", "tap: missing TARGET (usage: tap TARGET)"},
             {"wait 86401", "wait: 86401 seconds is outside 0 to 86400 (usage: wait SECONDS)"}}) {
        const auto run = RunScript(line + "\n");
        EXPECT_EQ(run.Status, 1) << line;
        EXPECT_EQ(run.Err, "tallowbrook: " + EndToEnd::LastScriptPath() + ":1: " + message + "\n");
    }
}

// Without --script, commands come from standard input just as with "--script -". "quit" ends the
// run with status 0, so "frobnicate" is never read.
TEST(CommandLineTest, CommandsComeFromAPipeWithOrWithoutScriptDash) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--clock", "virtual"}, {"--script", "-", "--clock", "virtual"}}) {
        const auto run = RunProgram(args, "tap Continue\nstack\nquit\nfrobnicate\n");
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, "StartPage\nPreSummaryPage\n");
    }
}

// An error in piped commands names "<stdin>" where a script path would stand.
TEST(CommandLineTest, AnErrorFromThePipeNamesStandardInput) {
    const auto run = RunProgram({"--clock", "virtual"}, "tap Nowhere\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
              "tallowbrook: <stdin>:1: no control 'Nowhere' on StartPage (see 'controls')\n");
}

}  // namespace

namespace {

// Ninety thousand days carry the clock some 246 years on: far past where a count of nanoseconds
// since 1970 ends (2262), well within the years the clock holds.
TEST(CommandLineTest, NinetyThousandDaysOfWaitingKeepTheDateRight) {
    // Each wait is one day, the most a single wait allows, so the clock moves 90,000 days before
    // the summary shows its date.
    std::string script = "tap Continue\n";
    for (int day = 0; day < 90'000; ++day) {
        script += "wait 86400\n";
    }
    script += "tap Show summary\nshow\n";
    const auto run = RunScript(script);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string prefix = "Entry sessionTimeEntry: ";
    const auto at = run.Out.find(prefix);
    ASSERT_NE(at, std::string::npos) << run.Out;
    // "Entry sessionTimeEntry: Monday, 25 October 1688 08:23:09 (colour: default)"
    std::istringstream line(run.Out.substr(at + prefix.size()));
    std::string weekday, month;
    int day = 0, year = 0;
    // The line reads "Weekday, D Month YYYY", so four space-separated reads give the year as the
    // fourth token; the weekday keeps its comma.
    line >> weekday >> day >> month >> year;
    // The bounds do not depend on the start date, yet they prove the date lies past 2262 and short
    // of an impossible jump.
    EXPECT_GT(year, 2270) << run.Out.substr(at, 80);
    EXPECT_LT(year, 2400) << run.Out.substr(at, 80);
}

}  // namespace
