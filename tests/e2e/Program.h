// Runs the real tallowbrook binary for the end-to-end tests and collects what it printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace EndToEnd {

struct ProgramRun {
    int Status = -1;  // the exit status, or 128 + signal when a signal ended it
    std::string Out;
    std::string Err;
};

// Runs the binary with args, standard input read from input, in the invariant culture and UTC.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input = "");
// As RunProgram, with the binary started by launcher (a program and its arguments, such as
// /usr/bin/taskset -c 0) rather than directly.
ProgramRun RunProgramUnder(const std::vector<std::string>& launcher,
                           const std::vector<std::string>& args, const std::string& input = "");

// Where standard output goes in RunProgramWith.
enum class OutputKind {
    Captured,    // a file, read back into ProgramRun::Out
    DeviceFull,  // /dev/full: every write fails with ENOSPC
    Closed,      // no descriptor 1 at all
    ReaderGone,  // a pipe whose reading end is closed before the program starts
};

// The standard descriptors of a run: input from a file holding Input, from InputPath, or closed
// (InputPath empty); output as Output says, with SIGPIPE ignored or at its default action.
struct Descriptors {
    std::string Input;
    std::optional<std::string> InputPath;
    OutputKind Output = OutputKind::Captured;
    bool IgnoreBrokenPipe = false;
};

ProgramRun RunProgramWith(const std::vector<std::string>& args, const Descriptors& descriptors);

// Writes script to a file of its own and runs it with --script and then args.
ProgramRun RunScript(const std::string& script,
                     const std::vector<std::string>& args = {"--clock", "virtual"});

// RunScript with the culture that a Linux user sets with LANG=lang (say "he_IL.UTF-8"): LANG is
// set and LC_ALL, LC_NUMERIC, LC_TIME and LC_COLLATE are not.
ProgramRun RunScriptWithLang(const std::string& lang, const std::string& script);

// The path of the last script that RunScript wrote.
const std::string& LastScriptPath();

// Expects each of lines to appear in out as a whole line, each after the one before it.
void ExpectLinesInOrder(const std::string& out, const std::vector<std::string>& lines);

}  // namespace EndToEnd
