#include "frontend/Frontend.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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
    std::ifstream scriptFile;
    std::unique_ptr<Driver> driver;
    if (options.Script && *options.Script != "-") {
        std::error_code error;
        if (std::filesystem::is_directory(*options.Script, error)) {
            errno = EISDIR;
        } else {
            scriptFile.open(*options.Script);
        }
        if (!scriptFile.is_open()) {
            std::cerr << "tallowbrook: cannot open script '" << EscapeControls(*options.Script)
                      << "': " << std::strerror(errno) << '\n';
            return 2;
        }
        driver = std::make_unique<Driver>(scriptFile, *options.Script, std::cout, std::cerr);
    } else if (!options.Script && isatty(STDIN_FILENO) != 0) {
        driver = std::make_unique<Driver>(STDIN_FILENO, stdout, std::cout, std::cerr);
    } else {
        driver = std::make_unique<Driver>(std::cin, StandardInputName, std::cout, std::cerr);
    }
    Ios::ApplicationHost::Install(driver.get());
    const int status = entry({});
    Ios::ApplicationHost::Install(nullptr);
    return status;
}

}  // namespace Frontend
