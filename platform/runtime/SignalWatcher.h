#pragma once
// Turns signals into work on the main thread. The watched signals are blocked and read from a
// signalfd that the main loop watches, so no handler ever runs at an arbitrary point of the
// program: a signal is a readable descriptor like any other input.

#include <signal.h>

#include <functional>
#include <vector>

namespace Runtime {

class SignalWatcher {
public:
    using Handler = std::function<void(int signal)>;

    // Main thread, while no thread but the runtime's own workers (which block every signal)
    // lives. Blocks each of signals on the main thread and runs onSignal with it on the main
    // loop, once per delivery (deliveries of one signal that pile up before the loop turns count
    // once). One watcher may live at a time. Throws std::system_error when the descriptor cannot
    // be made, and std::logic_error when another watcher lives.
    SignalWatcher(const std::vector<int>& signals, Handler onSignal);
    // Stops watching and unblocks what the constructor blocked.
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    // Main thread: lets one watched signal take its default action on this process now, as if
    // it were not watched (SIGTSTP stops the process), and returns once that is done (for a stop,
    // when the process is continued).
    void RaiseWithDefaultAction(int signal);

private:
    void OnReadable();

    Handler onSignal_;
    sigset_t blocked_{};  // the watched signals that the main thread had not blocked itself
    int fd_ = -1;
};

}  // namespace Runtime
