#include "frontend/Frontend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "frontend/CommandLine.h"
#include "frontend/Driver.h"
#include "frontend/OutputBuffer.h"
#include "frontend/TerminalText.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RealClock.h"
#include "platform/runtime/VirtualClock.h"

namespace Frontend {
namespace {

constexpr const char* StandardInputName = "<stdin>";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A standard descriptor that was closed at start-up is taken by /dev/null, so that the next
// descriptor the program opens (the run loop's own) cannot take its number and be read or written
// as standard input or output. Returns whether fd was open.
bool HoldStandardDescriptor(int fd, int flags) {
    if (fcntl(fd, F_GETFD) != -1) {
        return true;
    }
    const int null = open("/dev/null", flags);
    if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
    }
    return false;
}

// Why commands cannot be read from standard input, or 0 when they can be.
int InputError(bool inputOpen) {
    if (!inputOpen || (fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE) == O_WRONLY) {
        return EBADF;
    }
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) == 0 && S_ISDIR(status.st_mode)) {
        return EISDIR;
    }
    return 0;
}

// Where the prompt is drawn when the keyboard is standard input: standard output when it is the
// terminal (as always), else standard error, else the terminal itself, so that output sent to a
// file or a pipe holds only the pages. Null when no terminal can be written.
File PromptOutput() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (isatty(fd) != 0) {
            return File(fdopen(dup(fd), "w"));
        }
    }
    return File(std::fopen("/dev/tty", "we"));
}

int RunDriver(const Options& options, bool inputOpen,
              const std::function<int(std::vector<std::string>)>& entry) {
    if (options.Clock == ClockKind::Virtual) {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>());
    } else {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::RealClock>());
    }
    std::ifstream scriptFile;
    File promptOutput;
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
    } else if (const int error = InputError(inputOpen)) {
        std::cerr << "tallowbrook: cannot read standard input: " << std::strerror(error) << '\n';
        return 1;
    } else {
        if (!options.Script && isatty(STDIN_FILENO) != 0) {
            promptOutput = PromptOutput();
        }
        driver =
            promptOutput
                ? std::make_unique<Driver>(STDIN_FILENO, promptOutput.get(), std::cout, std::cerr)
                : std::make_unique<Driver>(std::cin, StandardInputName, std::cout, std::cerr);
    }
    Ios::ApplicationHost::Install(driver.get());
    const int status = entry({});
    Ios::ApplicationHost::Install(nullptr);
    return status;
}

// Everything written must have gone out before the status is given. A reader that went away
// (EPIPE) ends the program as it ends other tools: by SIGPIPE, or quietly where the program was
// started with SIGPIPE ignored.
int Finish(int status, const OutputBuffer& output, void (*pipeAction)(int)) {
    std::cout.flush();
    const int error = output.Error();
    if (error == 0) {
        return status;
    }
    if (error == EPIPE) {
        if (pipeAction == SIG_DFL) {
            std::signal(SIGPIPE, SIG_DFL);
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
            std::raise(SIGPIPE);
        }
        return 1;
    }
    std::cerr << "tallowbrook: cannot write to standard output: " << std::strerror(error)
              << std::endl;
    return 1;
}

}  // namespace

int Main(int argc, char** argv, const std::function<int(std::vector<std::string>)>& entry) {
    const bool inputOpen = HoldStandardDescriptor(STDIN_FILENO, O_RDONLY);
    const bool outputOpen = HoldStandardDescriptor(STDOUT_FILENO, O_WRONLY);
    HoldStandardDescriptor(STDERR_FILENO, O_WRONLY);
    // Writes to a vanished reader fail with EPIPE rather than killing the process at once, so
    // the terminal is given back before the program ends.
    void (*const pipeAction)(int) = std::signal(SIGPIPE, SIG_IGN);
    OutputBuffer output(outputOpen ? STDOUT_FILENO : -1);
    std::streambuf* const standardOutput = std::cout.rdbuf(&output);

    int status = 0;
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.ExitStatus) {
        status = *parsed.ExitStatus;
    } else {
        status = RunDriver(parsed.Run, inputOpen, entry);
    }
    status = Finish(status, output, pipeAction);
    std::cout.rdbuf(standardOutput);
    return status;
}

}  // namespace Frontend
