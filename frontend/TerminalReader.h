// Reads lines from a terminal on a thread of its own, so that the main loop keeps running
// timers and redrawing while the person types.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace Frontend {

class TerminalReader {
public:
    // Called on the reader thread: with each line (without its end), then once with nothing at
    // the end of input or on a read error.
    using LineHandler = std::function<void(std::optional<std::string> line)>;

    // Starts reading file descriptor fd. Throws std::system_error when the thread or its wake-up
    // pipe cannot be made.
    TerminalReader(int fd, LineHandler onLine);
    // Stops reading and joins the thread; a line being typed is dropped.
    ~TerminalReader();
    TerminalReader(const TerminalReader&) = delete;
    TerminalReader& operator=(const TerminalReader&) = delete;

private:
    void ReadLoop();

    int fd_;
    int stopPipe_[2] = {-1, -1};
    LineHandler onLine_;
    std::thread thread_;
};

}  // namespace Frontend
