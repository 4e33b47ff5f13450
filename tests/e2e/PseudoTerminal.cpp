/*
 * Runs the tallowbrook binary on a pseudo-terminal and plays the person at it: the master
 * descriptor keyboard_ takes typed keys and gives back all that the program draws. The constructor
 * sets locale, time zone and TERM in this process's environment, forks with forkpty and may
 * redirect the child's output and error. Drain appends what it reads both to drawn_, the raw
 * record, and to the Screen model; ReadUntil and Paste call it. searchFrom_ makes each ReadUntil
 * look only past the previous match. Status reaps the child, after which the destructor only
 * closes the master.
 */
#include "PseudoTerminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace EndToEnd {
namespace {

// Puts the redirected descriptors on standard output and error in the child; false on failure.
// Only async-signal-safe calls: it runs between fork and exec.
bool Redirect(const Redirection& redirection) {
    // When Out already is 1 nothing is moved, since dup2 onto itself followed by close would leave
    // standard output closed.
    if (redirection.Out >= 0 && redirection.Out != STDOUT_FILENO &&
        (dup2(redirection.Out, STDOUT_FILENO) < 0 || close(redirection.Out) != 0)) {
        return false;
    }
    // An empty ErrPath leaves standard error on the terminal.
    if (redirection.ErrPath.empty()) {
        return true;
    }
    const int err = open(redirection.ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    return err >= 0 && dup2(err, STDERR_FILENO) >= 0 && close(err) == 0;
}

}  // namespace

Terminal::Terminal(const std::vector<std::string>& args, const Locale& locale,
                   const Redirection& redirection) {
    // LC_ALL and LC_CTYPE are removed so LANG decides; an empty Lang removes LANG as well, leaving
    // the POSIX default.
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
    std::vector<char*> argv{const_cast<char*>(TB_BINARY)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    winsize size{};
    size.ws_row = 40;
    size.ws_col = Columns;
    // The window starts 40 rows high and Columns wide, matching the width screen_ is built with.
    child_ = forkpty(&keyboard_, nullptr, nullptr, &size);
    if (child_ == 0) {
        if (!Redirect(redirection)) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent's copy is closed so the child holds the only writing end; a pipe's reader then
    // sees end of file when the program ends.
    if (redirection.Out >= 0) {
        close(redirection.Out);
    }
}

Terminal::~Terminal() {
    // Status sets child_ to -1, so a child already reaped is neither killed nor waited for again.
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    close(keyboard_);
}

void Terminal::Type(const std::string& keys) {
    ASSERT_EQ(write(keyboard_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

void Terminal::Paste(const std::string& keys) {
    const int flags = fcntl(keyboard_, F_GETFL);
    // Non-blocking, so a full terminal input buffer makes write return short rather than stall
    // while the program itself is waiting for its output to be read.
    fcntl(keyboard_, F_SETFL, flags | O_NONBLOCK);
    std::size_t typed = 0;
    while (typed < keys.size()) {
        pollfd ready{keyboard_, POLLIN | POLLOUT, 0};
        // Waits up to 30 seconds for either side to move; a timeout fails the test.
        ASSERT_GT(poll(&ready, 1, 30000), 0);
        if ((ready.revents & POLLIN) != 0) {
            Drain();
        }
        if ((ready.revents & POLLOUT) != 0) {
            const ssize_t count = write(keyboard_, keys.data() + typed, keys.size() - typed);
            // A write that would block returns -1 and counts as nothing typed; the loop polls
            // again.
            typed += count > 0 ? static_cast<std::size_t>(count) : 0;
        }
    }
    fcntl(keyboard_, F_SETFL, flags);
}

void Terminal::Resize(std::size_t columns) {
    winsize size{};
    size.ws_row = 40;
    size.ws_col = static_cast<unsigned short>(columns);
    // The model is rewrapped before the kernel's size changes; TIOCSWINSZ then sends SIGWINCH to
    // the terminal's foreground process group.
    screen_.Resize(columns);
    ASSERT_EQ(ioctl(keyboard_, TIOCSWINSZ, &size), 0);
}

bool Terminal::ReadUntil(const std::string& text) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (drawn_.find(text, searchFrom_) == std::string::npos) {
        pollfd ready{keyboard_, POLLIN, 0};
        // poll waits at most one second a pass, so the 30-second guard is checked even when
        // nothing arrives.
        if (std::chrono::steady_clock::now() > guard || poll(&ready, 1, 1000) < 0) {
            return false;
        }
        // After the program ends revents can be set with nothing left to read; Drain's read then
        // fails and the wait ends with false.
        if (ready.revents != 0 && !Drain()) {
            return false;
        }
    }
    // With drawn_ "> tap\n> " and searchFrom_ 0, text "> " is found at 0 and searchFrom_ becomes
    // 2, so the next wait for "> " finds the one at 6.
    searchFrom_ = drawn_.find(text, searchFrom_) + text.size();
    return true;
}

bool Terminal::InNormalMode() const {
    termios mode{};
    // Both line editing and echo must be on.
    return tcgetattr(keyboard_, &mode) == 0 && (mode.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
}

int Terminal::Status() {
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Terminal::Drain() {
    char bytes[4096];
    // EAGAIN can only come while Paste has the descriptor non-blocking and counts as nothing read;
    // any other error stops the caller.
    const ssize_t count = read(keyboard_, bytes, sizeof bytes);
    if (count < 0) {
        return errno == EAGAIN;
    }
    drawn_.append(bytes, static_cast<std::size_t>(count));
    screen_.Feed(std::string(bytes, static_cast<std::size_t>(count)));
    return true;
}

}  // namespace EndToEnd
