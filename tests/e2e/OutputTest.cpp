// Standard output and input that are not a plain file or terminal: a full device, a closed
// descriptor, a reader that went away, and command-line text that must not reach the terminal raw.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "Program.h"

namespace EndToEnd {
namespace {

// Standard input becomes a file holding input; output goes where output says; SIGPIPE keeps its
// default action unless ignoreBrokenPipe is true.
Descriptors Writing(OutputKind output, std::string input, bool ignoreBrokenPipe = false) {
    Descriptors descriptors;
    descriptors.Input = std::move(input);
    descriptors.Output = output;
    descriptors.IgnoreBrokenPipe = ignoreBrokenPipe;
    return descriptors;
}

// Only InputPath is set, and Run gives it priority over Input; an empty path leaves descriptor 0
// closed in the child.
Descriptors ReadingFrom(std::string inputPath) {
    Descriptors descriptors;
    descriptors.InputPath = std::move(inputPath);
    return descriptors;
}

// One case of the table below: the arguments, where output goes, and the system's error text that
// must follow the message.
struct FailedOutput {
    std::vector<std::string> Args;
    OutputKind Output;
    std::string Cause;
};

TEST(OutputTest, AnOutputThatCannotBeWrittenIsNamedOnOneLineWithStatusOne) {
    // Both a script run and the --version and --help paths are covered, so every way of writing
    // output reports the failure the same way.
    for (const FailedOutput& run : std::vector<FailedOutput>{
             {{"--clock", "virtual"}, OutputKind::DeviceFull, "No space left on device"},
             {{"--version"}, OutputKind::DeviceFull, "No space left on device"},
             {{"--help"}, OutputKind::DeviceFull, "No space left on device"},
             {{"--clock", "virtual"}, OutputKind::Closed, "Bad file descriptor"},
             {{"--help"}, OutputKind::Closed, "Bad file descriptor"}}) {
        // Two show commands give output to write; the exact Err match shows the failure is
        // reported once, not once per command.
        const auto result = RunProgramWith(run.Args, Writing(run.Output, "show\nshow\n"));
        EXPECT_EQ(result.Status, 1) << run.Args.front() << " " << run.Cause;
        EXPECT_EQ(result.Err, "tallowbrook: cannot write to standard output: " + run.Cause + "\n")
            << run.Args.front();
    }
}

// A failed write ends the run: the commands after it do not run.
TEST(OutputTest, TheScriptStopsAtTheCommandWhoseOutputFailed) {
    // Any message caused by the second line would add to Err and break the exact single-line match
    // below.
    const auto result =
        RunProgramWith({"--clock", "virtual"}, Writing(OutputKind::Closed, "show\nfrobnicate\n"));
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "tallowbrook: cannot write to standard output: Bad file descriptor\n");
}

// As `| head -1` ends other tools: by SIGPIPE, or with no word where SIGPIPE was ignored.
TEST(OutputTest, AReaderThatWentAwayEndsTheProgramQuietly) {
    // With false the kernel ends the program by SIGPIPE and Run reports 128 + SIGPIPE; with true
    // the write fails with EPIPE instead and the program exits with 1, still without a message.
    for (const bool ignored : {false, true}) {
        const auto result = RunProgramWith(
            {"--clock", "virtual"}, Writing(OutputKind::ReaderGone, "show\nshow\n", ignored));
        EXPECT_EQ(result.Status, ignored ? 1 : 128 + SIGPIPE) << ignored;
        EXPECT_EQ(result.Err, "") << ignored;
    }
}

TEST(OutputTest, AStandardInputThatCannotBeReadIsAnError) {
    // An empty path closes descriptor 0, so reading fails with EBADF; "/" can be opened read-only,
    // but reading a directory fails with EISDIR.
    for (const auto& [path, cause] : std::vector<std::pair<std::string, std::string>>{
             {"", "Bad file descriptor"}, {"/", "Is a directory"}}) {
        const auto result = RunProgramWith({"--clock", "virtual"}, ReadingFrom(path));
        EXPECT_EQ(result.Status, 1) << path;
        // Nothing is printed, since the failure comes before the first page.
        EXPECT_EQ(result.Out, "") << path;
        EXPECT_EQ(result.Err, "tallowbrook: cannot read standard input: " + cause + "\n") << path;
    }
}

// Standard input is not needed when the commands come from a file.
TEST(OutputTest, AClosedStandardInputDoesNotMatterToAScriptFile) {
    // Called only to write the script file; LastScriptPath then gives its path for a second run
    // with standard input closed.
    RunScript("stack\n");
    const auto result =
        RunProgramWith({"--script", LastScriptPath(), "--clock", "virtual"}, ReadingFrom(""));
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "StartPage\n");
}

TEST(OutputTest, UsageErrorsShowArgumentsEscapedOnOneLine) {
    // The first argument holds an escape byte, a bell and a newline; the second holds U+202E; both
    // must reach standard error escaped.
    for (const std::string& clock : {std::string("x\x1b]0;t\a\nsecond"), std::string("a\u202Eb")}) {
        const auto result = RunProgram({"--clock", clock});
        EXPECT_EQ(result.Status, 2);
        // Everything up to the first newline; if the argument's own newline were printed raw, its
        // rest would fall outside firstLine and the whole-Err match would fail.
        const std::string firstLine = result.Err.substr(0, result.Err.find('\n'));
        EXPECT_EQ(result.Err, firstLine + "\nRun 'tallowbrook --help' for the options.\n");
        EXPECT_EQ(firstLine.rfind("tallowbrook: --clock: ", 0), 0u) << firstLine;
        // No byte below 0x20 and no DEL may remain on the line.
        EXPECT_TRUE(std::none_of(firstLine.begin(), firstLine.end(), [](unsigned char c) {
            return c < 0x20 || c == 0x7f;
        })) << firstLine;
        EXPECT_EQ(firstLine.find("\u202E"), std::string::npos) << firstLine;
        EXPECT_NE(firstLine.find(clock[0] == 'x' ? "x\\x1B]0;t\\x07\\nsecond" : "a\\u202Eb"),
                  std::string::npos)
            << firstLine;
    }
}

}  // namespace
}  // namespace EndToEnd
