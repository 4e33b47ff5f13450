// The program's command line: where commands come from and which clock runs.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace Frontend {

enum class ClockKind { Real, Virtual };

struct Options {
    std::optional<std::string> Script;  // a file, or "-" for standard input
    ClockKind Clock = ClockKind::Real;
};

// The outcome of reading the command line: options to run with, or an exit status when the
// program should end at once (after --help, --version or a usage error).
struct ParsedCommandLine {
    Options Run;
    std::optional<int> ExitStatus;
};

// Reads argv. --help and --version print to out and give status 0; a usage error prints one
// line and a hint to err and gives status 2. Never throws for bad input.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// "tallowbrook <version>".
std::string VersionText();

}  // namespace Frontend
