// The real program on a pseudo-terminal for the end-to-end tests, as a person types at it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "TerminalScreen.h"

namespace EndToEnd {

// How the child's locale is set: LC_ALL=C, or only LANG (unset when empty).
struct Locale {
    std::optional<std::string> Lang;
};

// Where the child's standard output and error go instead of the terminal (`> out.txt`, `| tee`).
struct Redirection {
    int Out = -1;         // a descriptor for standard output, closed here once the program has it
    std::string ErrPath;  // a file for standard error
};

class Terminal {
public:
    explicit Terminal(const std::vector<std::string>& args, const Locale& locale = {},
                      const Redirection& redirection = {});
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void Type(const std::string& keys);
    // Types more than the terminal holds at once (a paste), reading what is drawn meanwhile, so
    // that neither side waits for the other.
    void Paste(const std::string& keys);
    // The window becomes columns wide; the screen rewraps what it shows at once, as the program
    // learns of it through SIGWINCH.
    void Resize(std::size_t columns);
    // Reads what the program draws until text has come after what was read before (the program's
    // own pace; the guard only ends a test whose program has stopped drawing). Returns false on
    // the guard.
    bool ReadUntil(const std::string& text);

    Screen& Shown() { return screen_; }
    const std::string& Drawn() const { return drawn_; }
    // Whether the terminal is in its normal mode: lines edited by the system, keys echoed.
    bool InNormalMode() const;
    // Waits for the program to end: its exit status, or 128 + the signal that ended it.
    int Status();

    static constexpr std::size_t Columns = 100;

private:
    bool Drain();

    pid_t child_ = -1;
    int keyboard_ = -1;
    std::string drawn_;
    std::size_t searchFrom_ = 0;
    Screen screen_{Columns};
};

}  // namespace EndToEnd
