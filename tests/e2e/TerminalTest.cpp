// The real program on a pseudo-terminal, as a person types at it: the screen is read back through
// a small model of the terminal (rows that wrap, wide characters, carriage return, erase, cursor
// movement, a resize), so a test sees what the person would see.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace EndToEnd {
namespace {

// The columns a code point takes here: the wide ranges of the scripts and emoji that the tests
// type, and the combining marks.
int Width(char32_t c) {
    if (c >= 0x300 && c <= 0x36F) {
        return 0;
    }
    const bool wide = (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0x1F300 && c <= 0x1FAFF);
    return wide ? 2 : 1;
}

// What the terminal shows: enough of a terminal for a prompt that is erased and drawn again.
// Rows are as wide as the window and wrap as a terminal wraps them; a resize rewraps the rows a
// line was wrapped into, as terminals that reflow (tmux among them) do.
class Screen {
public:
    explicit Screen(std::size_t columns) : columns_(columns) {}

    void Feed(const std::string& bytes) {
        unread_ += bytes;
        std::size_t i = 0;
        for (; i < unread_.size(); ++i) {
            const char c = unread_[i];
            if (c == '\x1b') {
                std::size_t end = i + 2;
                while (end < unread_.size() && (unread_[end] < '@' || unread_[end] > '~')) {
                    ++end;
                }
                if (end >= unread_.size()) {
                    break;
                }
                const int count = std::atoi(unread_.substr(i + 2, end - i - 2).c_str());
                Control(unread_[end], count);
                i = end;
            } else if (c == '\n') {
                ++row_;
                column_ = 0;
            } else if (c == '\r') {
                column_ = 0;
            } else if (c == '\b') {
                column_ = column_ > 0 ? column_ - 1 : 0;
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                const auto lead = static_cast<unsigned char>(c);
                const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                if (i + length > unread_.size()) {
                    break;
                }
                char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
                for (std::size_t k = 1; k < length; ++k) {
                    code = (code << 6) | (static_cast<unsigned char>(unread_[i + k]) & 0x3Fu);
                }
                Put(unread_.substr(i, length), Width(code));
                i += length - 1;
            }
        }
        unread_.erase(0, i);
    }

    void Resize(std::size_t columns) {
        Line();
        std::vector<std::vector<std::string>> lines;
        std::size_t cursorLine = 0;
        std::size_t cursorCell = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (r == 0 || !rows_[r - 1].Wrapped) {
                lines.emplace_back();
            }
            if (r == row_) {
                cursorLine = lines.size() - 1;
                cursorCell = lines.back().size() + column_;
            }
            lines.back().insert(lines.back().end(), rows_[r].Cells.begin(), rows_[r].Cells.end());
        }
        columns_ = columns;
        rows_.clear();
        for (std::size_t l = 0; l < lines.size(); ++l) {
            rows_.emplace_back();
            std::size_t column = 0;
            for (std::size_t cell = 0; cell <= lines[l].size(); ++cell) {
                if (l == cursorLine && cell == std::min(cursorCell, lines[l].size())) {
                    row_ = rows_.size() - 1;
                    column_ = column + (cursorCell - cell);
                }
                if (cell == lines[l].size()) {
                    break;
                }
                if (lines[l][cell].empty()) {
                    continue;
                }
                const std::size_t width =
                    cell + 1 < lines[l].size() && lines[l][cell + 1].empty() ? 2 : 1;
                if (column + width > columns_) {
                    rows_.back().Wrapped = true;
                    rows_.emplace_back();
                    column = 0;
                }
                rows_.back().Cells.push_back(lines[l][cell]);
                if (width == 2) {
                    rows_.back().Cells.emplace_back();
                }
                column += width;
            }
        }
    }

    // The last line with text on it, and the cursor's column on it.
    std::string LastLine() {
        while (!rows_.empty() && Text(rows_.back()).find_first_not_of(' ') == std::string::npos &&
               rows_.size() > row_ + 1) {
            rows_.pop_back();
        }
        return Text(Line());
    }
    std::size_t Column() const { return column_; }
    // The rows, as the window shows them.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Row& row : rows_) {
            lines.push_back(Text(row));
        }
        return lines;
    }
    // The lines, each with the rows that it wraps into joined again.
    std::vector<std::string> Joined() const {
        std::vector<std::string> lines;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (r == 0 || !rows_[r - 1].Wrapped) {
                lines.emplace_back();
            }
            lines.back() += Text(rows_[r]);
        }
        return lines;
    }

private:
    struct Row {
        std::vector<std::string> Cells;  // one a column; a wide character's second is empty
        bool Wrapped = false;            // its line goes on in the next row
    };

    static std::string Text(const Row& row) {
        std::string text;
        for (const std::string& cell : row.Cells) {
            text += cell;
        }
        return text;
    }
    Row& Line() {
        if (rows_.size() <= row_) {
            rows_.resize(row_ + 1);
        }
        return rows_[row_];
    }
    void Put(const std::string& character, int width) {
        if (width == 0) {
            if (column_ > 0) {
                Line().Cells[column_ - 1] += character;
            }
            return;
        }
        if (column_ + static_cast<std::size_t>(width) > columns_) {
            Line().Wrapped = true;
            ++row_;
            column_ = 0;
        }
        std::vector<std::string>& cells = Line().Cells;
        if (cells.size() < column_ + static_cast<std::size_t>(width)) {
            cells.resize(column_ + static_cast<std::size_t>(width), " ");
        }
        cells[column_] = character;
        if (width == 2) {
            cells[column_ + 1].clear();
        }
        column_ += static_cast<std::size_t>(width);
    }
    void Control(char final, int count) {
        const auto times = static_cast<std::size_t>(std::max(count, 1));
        if (final == 'K' || final == 'J') {
            Line().Cells.resize(std::min(Line().Cells.size(), column_));
            Line().Wrapped = false;
            if (final == 'J') {
                rows_.resize(row_ + 1);
            }
        } else if (final == 'A') {
            row_ -= std::min(row_, times);
            column_ = std::min(column_, columns_ - 1);
        } else if (final == 'B') {
            row_ += times;
            column_ = std::min(column_, columns_ - 1);
        } else if (final == 'C') {
            column_ = std::min(column_ + times, columns_ - 1);
        } else if (final == 'D') {
            column_ -= std::min(column_, times);
        }
    }

    std::size_t columns_;
    std::vector<Row> rows_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    std::string unread_;  // the start of a sequence cut by a read
};

// How the child's locale is set: LC_ALL=C, or only LANG (unset when empty).
struct Locale {
    std::optional<std::string> Lang;
};

class Terminal {
public:
    explicit Terminal(const std::vector<std::string>& args, const Locale& locale = {}) {
        if (locale.Lang) {
            unsetenv("LC_ALL");
            unsetenv("LC_CTYPE");
            if (locale.Lang->empty()) {
                unsetenv("LANG");
            } else {
                setenv("LANG", locale.Lang->c_str(), 1);
            }
        } else {
            setenv("LC_ALL", "C", 1);
        }
        setenv("TZ", "UTC", 1);
        setenv("TERM", "xterm", 1);
        winsize size{};
        size.ws_row = 40;
        size.ws_col = Columns;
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

    // Types more than the terminal holds at once (a paste), reading what is drawn meanwhile, so
    // that neither side waits for the other.
    void Paste(const std::string& keys) {
        const int flags = fcntl(keyboard_, F_GETFL);
        fcntl(keyboard_, F_SETFL, flags | O_NONBLOCK);
        std::size_t typed = 0;
        while (typed < keys.size()) {
            pollfd ready{keyboard_, POLLIN | POLLOUT, 0};
            ASSERT_GT(poll(&ready, 1, 30000), 0);
            if ((ready.revents & POLLIN) != 0) {
                Drain();
            }
            if ((ready.revents & POLLOUT) != 0) {
                const ssize_t count = write(keyboard_, keys.data() + typed, keys.size() - typed);
                typed += count > 0 ? static_cast<std::size_t>(count) : 0;
            }
        }
        fcntl(keyboard_, F_SETFL, flags);
    }

    // The window becomes columns wide; the screen rewraps what it shows at once, as the program
    // learns of it through SIGWINCH.
    void Resize(std::size_t columns) {
        winsize size{};
        size.ws_row = 40;
        size.ws_col = static_cast<unsigned short>(columns);
        screen_.Resize(columns);
        ASSERT_EQ(ioctl(keyboard_, TIOCSWINSZ, &size), 0);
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
            if (ready.revents != 0 && !Drain()) {
                return false;
            }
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

    static constexpr std::size_t Columns = 100;

private:
    bool Drain() {
        char bytes[4096];
        const ssize_t count = read(keyboard_, bytes, sizeof bytes);
        if (count < 0) {
            return errno == EAGAIN;
        }
        drawn_.append(bytes, static_cast<std::size_t>(count));
        screen_.Feed(std::string(bytes, static_cast<std::size_t>(count)));
        return true;
    }

    pid_t child_ = -1;
    int keyboard_ = -1;
    std::string drawn_;
    std::size_t searchFrom_ = 0;
    Screen screen_{Columns};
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

// The program's text is UTF-8 whatever the locale says, and the prompt's cursor moves by whole
// characters: left over 😀 and y, a backspace takes 日 whole. Controls typed (a bidirectional
// override, Ctrl-V Ctrl-A) show escaped.
TEST(TerminalTest, TypedTextArrivesWholeUnderAnyLocale) {
    for (const Locale& locale :
         {Locale{}, Locale{""}, Locale{"C"}, Locale{"tr_TR.UTF-8"}, Locale{"C.UTF-8"}}) {
        SCOPED_TRACE(locale.Lang ? "LANG=" + *locale.Lang : "LC_ALL=C");
        Terminal terminal({"--clock", "virtual"}, locale);
        ASSERT_TRUE(terminal.ReadUntil("> "));
        terminal.Type("tap x日😀y");
        ASSERT_TRUE(terminal.ReadUntil("y"));
        terminal.Type("\x1b[D\x1b[D\x7fİ");
        ASSERT_TRUE(terminal.ReadUntil("İ"));
        EXPECT_EQ(terminal.Shown().LastLine(), "> tap xİ😀y");
        EXPECT_EQ(terminal.Shown().Column(), 8u);
        terminal.Type("\r");
        ASSERT_TRUE(terminal.ReadUntil("no control 'xİ😀y' on StartPage"));

        terminal.Type("tap a\u202E\x16\x01");
        ASSERT_TRUE(terminal.ReadUntil("\\x01"));
        EXPECT_EQ(terminal.Shown().LastLine(), "> tap a\\u202E\\x01");
        terminal.Type("\r");
        ASSERT_TRUE(terminal.ReadUntil("no control 'a\\u202E\\x01' on StartPage"));
        terminal.Type("quit\r");
        EXPECT_EQ(terminal.Status(), 0);
    }
}

// After each resize, narrower and wider, the page stays whole and exactly one prompt shows the
// whole typed line, which wraps at every width.
TEST(TerminalTest, AResizedWindowShowsOnePromptWithTheWholeLine) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    std::string typed = "tap ";
    for (int i = 0; typed.size() < 140; ++i) {
        typed += "word" + std::to_string(i) + " 日 ";
    }
    typed += "END";
    terminal.Type(typed);
    ASSERT_TRUE(terminal.ReadUntil("END"));
    for (const std::size_t columns : {60, 130, 45, 100}) {
        SCOPED_TRACE(columns);
        terminal.Resize(columns);
        ASSERT_TRUE(terminal.ReadUntil("END"));
        const std::vector<std::string> lines = terminal.Shown().Joined();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with(">"); }),
                  1);
        EXPECT_EQ(lines.back(), "> " + typed);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Button StartControl2: [ Continue ]"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "== StartPage =="), 1);
    }
    terminal.Type("\r");
    ASSERT_TRUE(terminal.ReadUntil("on StartPage"));
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// On the real clock: what is typed during a wait shows on the prompt, and a line finished then
// runs once the wait is over, its output on lines of its own.
TEST(TerminalTest, ThePromptStaysLiveWhileAWaitRuns) {
    Terminal terminal({});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    terminal.Type("wait 4\r");
    terminal.Type("sta");
    ASSERT_TRUE(terminal.ReadUntil("> sta"));
    terminal.Type("ck\r");
    // The screen drawn when the wait is over, then the output of the line typed during it.
    ASSERT_TRUE(terminal.ReadUntil("== StartPage"));
    ASSERT_TRUE(terminal.ReadUntil("StartPage\r\n"));
    ASSERT_TRUE(terminal.ReadUntil("> "));
    const std::vector<std::string> lines = terminal.Shown().Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "StartPage");
    EXPECT_EQ(terminal.Shown().LastLine(), "> ");
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// A paste far longer than the terminal takes in one read arrives whole, characters cut between
// reads included.
TEST(TerminalTest, ALongPasteArrivesWhole) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    std::string pasted;
    while (pasted.size() < 40000) {
        pasted += "paste İ日本😀 ";
    }
    pasted += "end";
    terminal.Paste("tap " + pasted + "\r");
    ASSERT_TRUE(terminal.ReadUntil("no control '" + pasted + "' on StartPage"));
    terminal.Type("quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

// Tab completes command names and the targets of the page on top (a button by its text too),
// lists them on a second Tab, and never offers file names.
TEST(TerminalTest, TabOffersCommandsAndTargetsOnly) {
    Terminal terminal({"--clock", "virtual"});
    ASSERT_TRUE(terminal.ReadUntil("> "));
    struct Case {
        std::string Keys;
        std::string Shown;
    };
    for (const Case& step : std::vector<Case>{
             {"ta\t", "> tap "},
             {"Cont\t", "> tap Continue "},
             {"\x15s\t\t", "> s"},
             {"\x15tap StartC\t", "> tap StartControl"},
             {"\x15pick b\t", "> pick banner "},
             {"\x15type logo b\t", "> type logo b"},
             {"\x15tap C\t\t", "> tap Co"},
         }) {
        SCOPED_TRACE(step.Keys);
        terminal.Type(step.Keys + "\x05!");
        ASSERT_TRUE(terminal.ReadUntil("!"));
        EXPECT_EQ(terminal.Shown().LastLine(), step.Shown + "!");
        terminal.Type("\x7f");
    }
    const std::vector<std::string> lines = terminal.Shown().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "set  show  stack"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CommonHeader  Continue"), 1);
    terminal.Type("\x15tap \t\t");
    ASSERT_TRUE(terminal.ReadUntil("Text list"));
    ASSERT_TRUE(terminal.ReadUntil("> tap "));
    EXPECT_EQ(terminal.Shown().Lines().end()[-2],
              "CommonHeader  Continue  StartControl1  StartControl2  Text list  banner  logo");
    terminal.Type("\x15quit\r");
    EXPECT_EQ(terminal.Status(), 0);
}

}  // namespace
}  // namespace EndToEnd
