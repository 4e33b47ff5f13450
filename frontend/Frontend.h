// The program's text front end: parses the command line, sets the clock, installs the
// driver as the application host, then runs the app's entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Frontend {

// Runs the program: parses argv (--script, --clock, --help, --version), sets the current clock,
// installs the driver as Ios::ApplicationHost and calls entry (with no arguments: every
// argument is the front end's).
// Returns the process exit status: 0 on success, 1 on a script error, a standard input that
// cannot be read or an output that cannot be written, 2 on a bad command line; an unhandled
// exception on the run loop ends the process through the runtime's handler, and a reader of
// standard output that went away ends it by SIGPIPE.
int Main(int argc, char** argv, const std::function<int(std::vector<std::string>)>& entry);

}  // namespace Frontend
