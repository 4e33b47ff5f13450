// Runs the real tallowbrook binary for the end-to-end tests and collects what it printed.
#pragma once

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

// Writes script to a file of its own and runs it with --script and then args.
ProgramRun RunScript(const std::string& script,
                     const std::vector<std::string>& args = {"--clock", "virtual"});

// RunScript in the culture of a locale such as "tr_TR.UTF-8", which LC_ALL names.
ProgramRun RunScriptIn(const std::string& locale, const std::string& script,
                       const std::vector<std::string>& args = {"--clock", "virtual"});

// The path of the last script that RunScript wrote.
const std::string& LastScriptPath();

}  // namespace EndToEnd
