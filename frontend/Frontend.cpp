#include "frontend/Frontend.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "frontend/CommandLine.h"
#include "frontend/Driver.h"
#include "frontend/TerminalText.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RealClock.h"
#include "platform/runtime/VirtualClock.h"

namespace Frontend {
namespace {

constexpr const char* StandardInputName = "<stdin>";

int RunApp(Driver& driver, const std::function<int(std::vector<std::string>)>& entry) {
    Ios::ApplicationHost::Install(&driver);
    const int status = entry({});
    Ios::ApplicationHost::Install(nullptr);
    return status;
}

}  // namespace

int Main(int argc, char** argv, std::function<int(std::vector<std::string>)> entry) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.ExitStatus) {
        return *parsed.ExitStatus;
    }
    const Options& options = parsed.Run;
    if (options.Clock == ClockKind::Virtual) {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>());
    } else {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::RealClock>());
    }
    if (options.Script && *options.Script != "-") {
        std::ifstream script(*options.Script);
        if (!script) {
            std::cerr << "tallowbrook: cannot open script '" << EscapeControls(*options.Script)
                      << "': " << std::strerror(errno) << '\n';
            return 2;
        }
        Driver driver(script, *options.Script, std::cout, std::cerr);
        return RunApp(driver, entry);
    }
    if (!options.Script && isatty(STDIN_FILENO) != 0) {
        Driver driver(STDIN_FILENO, std::cout, std::cerr);
        return RunApp(driver, entry);
    }
    Driver driver(std::cin, StandardInputName, std::cout, std::cerr);
    return RunApp(driver, entry);
}

}  // namespace Frontend
