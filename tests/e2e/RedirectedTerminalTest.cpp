// Typed at a terminal with standard output sent to a file (`> out.txt`, `| tee`): the prompt and
// its editing stay on the terminal, and the file gets the pages alone.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace EndToEnd {
namespace {

// The program on a pseudo-terminal whose output (and, if asked, error) descriptors go to files.
class RedirectedRun {
public:
    // Standard output on out (closed here once the program has it); standard error on the
    // terminal, or on errPath when one is given.
    RedirectedRun(int out, const std::string& errPath) {
        setenv("LC_ALL", "C", 1);
        setenv("TZ", "UTC", 1);
        setenv("TERM", "xterm", 1);
        winsize size{};
        size.ws_row = 40;
        size.ws_col = 100;
        child_ = forkpty(&keyboard_, nullptr, nullptr, &size);
        if (child_ == 0) {
            const int err =
                errPath.empty() ? -1 : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (dup2(out, STDOUT_FILENO) < 0 || (err >= 0 && dup2(err, STDERR_FILENO) < 0)) {
                _exit(126);
            }
            char binary[] = TB_BINARY;
            char clock[] = "--clock";
            char virtualClock[] = "virtual";
            char* argv[] = {binary, clock, virtualClock, nullptr};
            execv(argv[0], argv);
            _exit(127);
        }
        out_ = out;
    }
    ~RedirectedRun() {
        close(out_);
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        close(keyboard_);
    }

    void Type(const std::string& keys) {
        ASSERT_EQ(write(keyboard_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads the terminal until text has been drawn on it after what was read before; false when
    // the program draws nothing more for a while.
    bool ReadUntil(const std::string& text) {
        while (drawn_.find(text, from_) == std::string::npos) {
            pollfd ready{keyboard_, POLLIN, 0};
            char bytes[4096];
            if (poll(&ready, 1, 10'000) <= 0) {
                return false;
            }
            const ssize_t count = read(keyboard_, bytes, sizeof bytes);
            if (count <= 0) {
                return false;
            }
            drawn_.append(bytes, static_cast<std::size_t>(count));
        }
        from_ = drawn_.find(text, from_) + text.size();
        return true;
    }

    const std::string& Drawn() const { return drawn_; }

    // Whether the terminal is back in its normal mode: lines edited by the system, keys echoed.
    bool InNormalMode() const {
        termios mode{};
        return tcgetattr(keyboard_, &mode) == 0 &&
               (mode.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
    }

    int Status() {
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t child_ = -1;
    int keyboard_ = -1;
    int out_ = -1;
    std::string drawn_;
    std::size_t from_ = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// With standard error on the terminal the prompt goes there; with both redirected, to the
// terminal itself.
TEST(RedirectedTerminalTest, ThePromptStaysOnTheTerminalAndThePagesGoToTheFile) {
    const std::string stem = testing::TempDir() + "tallowbrook_" + std::to_string(getpid());
    for (const std::string& errPath : {std::string(), stem + "_err.txt"}) {
        const std::string outPath = stem + "_out.txt";
        RedirectedRun run(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), errPath);
        ASSERT_TRUE(run.ReadUntil("> ")) << errPath << "\n" << run.Drawn();
        run.Type("tap Continue\r");
        ASSERT_TRUE(run.ReadUntil("tap Continue")) << run.Drawn();
        ASSERT_TRUE(run.ReadUntil("> ")) << run.Drawn();
        run.Type("quit\r");
        EXPECT_EQ(run.Status(), 0) << errPath;
        const std::string out = ReadFile(outPath);
        EXPECT_NE(out.find("\n== StartPage ==\n"), std::string::npos) << out;
        EXPECT_NE(out.find("\n== PreSummaryPage ==\n"), std::string::npos) << out;
        EXPECT_EQ(out.find_first_of("\x1b\r>"), std::string::npos) << out;
        EXPECT_EQ(run.Drawn().find("== StartPage"), std::string::npos) << run.Drawn();
    }
}

// `| head -1`: the reader takes the first page and goes; the next page ends the program by SIGPIPE
// as it ends other tools, with no word, and the terminal is left as it was found.
TEST(RedirectedTerminalTest, AReaderThatWentAwayEndsTheProgramAndGivesTheTerminalBack) {
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    RedirectedRun run(pipeEnds[1], "");
    std::string page;
    char bytes[4096];
    while (page.find("== StartPage ==") == std::string::npos) {
        const ssize_t count = read(pipeEnds[0], bytes, sizeof bytes);
        ASSERT_GT(count, 0);
        page.append(bytes, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    ASSERT_TRUE(run.ReadUntil("> ")) << run.Drawn();
    run.Type("show\r");
    EXPECT_EQ(run.Status(), 128 + SIGPIPE);
    EXPECT_TRUE(run.InNormalMode());
    EXPECT_EQ(run.Drawn().find("tallowbrook:"), std::string::npos) << run.Drawn();
}

}  // namespace
}  // namespace EndToEnd
