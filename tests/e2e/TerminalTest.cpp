// The real program on a pseudo-terminal, as a person types at it: the screen is read back through
// a small model of the terminal (lines, carriage return, erase, cursor up), so a test sees what
// the person would see.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace EndToEnd {
namespace {

// What the terminal shows: enough of a terminal for a prompt that is erased and drawn again.
class Screen {
public:
    void Feed(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                std::size_t end = i + 2;
                while (end < bytes.size() && (bytes[end] < '@' || bytes[end] > '~')) {
                    ++end;
                }
                const int count = std::atoi(bytes.substr(i + 2, end - i - 2).c_str());
                Control(end < bytes.size() ? bytes[end] : '\0', count);
                i = end;
            } else if (c == '\n') {
                ++row_;
                column_ = 0;
            } else if (c == '\r') {
                column_ = 0;
            } else if (c == '\b') {
                column_ = column_ > 0 ? column_ - 1 : 0;
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                std::string& line = Line();
                if (line.size() < column_ + 1) {
                    line.resize(column_ + 1, ' ');
                }
                line[column_++] = c;
            }
        }
    }
    // The last line with text on it, and the cursor's column on it.
    std::string LastLine() {
        while (!lines_.empty() && lines_.back().find_first_not_of(' ') == std::string::npos &&
               lines_.size() > row_ + 1) {
            lines_.pop_back();
        }
        return Line();
    }
    std::size_t Column() const { return column_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string& Line() {
        if (lines_.size() <= row_) {
            lines_.resize(row_ + 1);
        }
        return lines_[row_];
    }
    void Control(char final, int count) {
        if (final == 'K' || final == 'J') {
            Line().resize(std::min(Line().size(), column_));
            if (final == 'J') {
                lines_.resize(row_ + 1);
            }
        } else if (final == 'A') {
            row_ -= std::min<std::size_t>(row_, static_cast<std::size_t>(std::max(count, 1)));
        } else if (final == 'C') {
            column_ += static_cast<std::size_t>(std::max(count, 1));
        } else if (final == 'D') {
            column_ -= std::min<std::size_t>(column_, static_cast<std::size_t>(std::max(count, 1)));
        }
    }

    std::vector<std::string> lines_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
};

class Terminal {
public:
    explicit Terminal(const std::vector<std::string>& args) {
        setenv("LC_ALL", "C", 1);
        setenv("TZ", "UTC", 1);
        setenv("TERM", "xterm", 1);
        winsize size{};
        size.ws_row = 40;
        size.ws_col = 100;
        child_ = forkpty(&keyboard_, nullptr, nullptr, &size);
        if (child_ == 0) {
            std::vector<char*> argv{const_cast<char*>(TB_BINARY)};
            for (const std::string& arg : args) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Terminal() {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        close(keyboard_);
    }

    void Type(const std::string& keys) {
        ASSERT_EQ(write(keyboard_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads what the program draws until text has come (the program's own pace; the guard only
    // ends a test whose program has stopped drawing). Returns false on the guard.
    bool ReadUntil(const std::string& text) {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (drawn_.find(text, searchFrom_) == std::string::npos) {
            pollfd ready{keyboard_, POLLIN, 0};
            if (std::chrono::steady_clock::now() > guard || poll(&ready, 1, 1000) < 0) {
                return false;
            }
            char bytes[4096];
            const ssize_t count = ready.revents != 0 ? read(keyboard_, bytes, sizeof bytes) : 0;
            if (count < 0) {
                return false;
            }
            drawn_.append(bytes, static_cast<std::size_t>(count));
            screen_.Feed(std::string(bytes, static_cast<std::size_t>(count)));
        }
        searchFrom_ = drawn_.find(text, searchFrom_) + text.size();
        return true;
    }

    Screen& Shown() { return screen_; }
    const std::string& Drawn() const { return drawn_; }

    int Status() {
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t child_ = -1;
    int keyboard_ = -1;
    std::string drawn_;
    std::size_t searchFrom_ = 0;
    Screen screen_;
};

// On the real clock: the bar moves by itself, and each second draws the page again.
TEST(TerminalTest, TypedTextStaysOnThePromptAcrossRedrawsAndBelowTheDiagnosticLine) {
    Terminal terminal({});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    for (const char* command :
         {"tap Continue\r", "tap Show summary\r", "tap Continue\r", "tap Continue\r"}) {
        terminal.Type(command);
        ASSERT_TRUE(terminal.ReadUntil("== "));
    }
    terminal.Type("tap Start progress\r");
    ASSERT_TRUE(terminal.ReadUntil("[----------] 0.0\r\n")) << terminal.Drawn();
    terminal.Type("sta");
    ASSERT_TRUE(terminal.ReadUntil("sta"));
    // The next redraw, whichever step of the bar it shows.
    ASSERT_TRUE(terminal.ReadUntil("ProgressBar progressBar: ["));
    ASSERT_TRUE(terminal.ReadUntil("> sta"));
    EXPECT_EQ(terminal.Shown().LastLine(), "> sta");
    EXPECT_EQ(terminal.Shown().Column(), 5u);

    // Left twice and an insert: the cursor stays where it was across the next redraw.
    terminal.Type("\x1b[D\x1b[DX");
    ASSERT_TRUE(terminal.ReadUntil("X"));
    ASSERT_TRUE(terminal.ReadUntil("ProgressBar progressBar: ["));
    ASSERT_TRUE(terminal.ReadUntil("> sXta"));
    EXPECT_EQ(terminal.Shown().LastLine(), "> sXta");
    EXPECT_EQ(terminal.Shown().Column(), 4u);

    // The run's diagnostic line stands alone above the outcome page and the prompt.
    ASSERT_TRUE(terminal.ReadUntil("== ProgressOutcomePage"));
    ASSERT_TRUE(terminal.ReadUntil("> sXta"));
    const std::vector<std::string>& lines = terminal.Shown().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "System.Int32"), lines.end());
    EXPECT_EQ(terminal.Shown().LastLine(), "> sXta");

    // Backspace over the insert, then the rest of the command runs it.
    terminal.Type("\x7f\x1b[C\x1b[Cck\r");
    ASSERT_TRUE(terminal.ReadUntil("TimedProgressPage\r\nProgressOutcomePage"));
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Status(), 0);
}

// Ctrl-Z in a terminal that no shell controls: the system ignores the stop, and the program
// takes the terminal back at once with the typed text on its prompt.
TEST(TerminalTest, CtrlZGivesTheTerminalBackAndTheTypedTextReturns) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    terminal.Type("sta");
    ASSERT_TRUE(terminal.ReadUntil("sta"));
    terminal.Type("\x1a");
    ASSERT_TRUE(terminal.ReadUntil("sta"));
    EXPECT_EQ(terminal.Shown().LastLine(), "> sta");
    terminal.Type("ck\r");
    ASSERT_TRUE(terminal.ReadUntil("StartPage\r\n"));
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

}  // namespace
}  // namespace EndToEnd
