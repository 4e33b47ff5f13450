/*
 * Reads the terminal on a background thread that polls the terminal descriptor together with the
 * read end of a private pipe. Bytes read are split into lines and passed to the handler. The
 * destructor writes one byte to the pipe to wake the poll, then joins the thread, and only then
 * closes both pipe ends, which the thread may still be polling.
 */
#include "frontend/TerminalReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace Frontend {

TerminalReader::TerminalReader(int fd, LineHandler onLine) : fd_(fd), onLine_(std::move(onLine)) {
    if (pipe(stopPipe_) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    // The thread starts last because ReadLoop polls stopPipe_[0] from its first pass.
    thread_ = std::thread([this] { ReadLoop(); });
}

TerminalReader::~TerminalReader() {
    const char stop = 0;
    // The reader only needs to see the pipe readable; a failed write leaves nothing to undo.
    [[maybe_unused]] const ssize_t written = write(stopPipe_[1], &stop, 1);
    thread_.join();
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

void TerminalReader::ReadLoop() {
    std::string pending;
    char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // A timeout of -1 waits without limit. An interrupted poll is retried, and any other poll
        // failure is handled like a read error.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // The stop pipe is checked before reading, so shutdown wins even when input is waiting.
        // Returning here skips the partial line and the final nullopt call.
        if (fds[1].revents != 0) {
            return;
        }
        const ssize_t count = read(fd_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes means end of input, and a negative count is a read error. Both leave the loop
        // so the partial line and the nullopt call still reach the handler.
        if (count <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        // One read may hold several lines: "a\nb\nc" delivers "a" and "b" and keeps "c" pending.
        for (std::size_t end = pending.find('\n'); end != std::string::npos;
             end = pending.find('\n')) {
            onLine_(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    if (!pending.empty()) {
        onLine_(pending);
    }
    onLine_(std::nullopt);
}

}  // namespace Frontend
