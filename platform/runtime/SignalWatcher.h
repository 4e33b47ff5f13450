#pragma once
// Turns signals into work on the main thread: the handler only writes the signal's number to a
// pipe (all a signal handler may safely do), and the main loop, watching the pipe, calls back.

#include <functional>
#include <vector>

namespace Runtime {

class SignalWatcher {
public:
    using Handler = std::function<void(int signal)>;

    // Main thread. Catches each of signals and runs onSignal with it on the main loop, once per
    // delivery (deliveries that pile up before the loop turns may be counted once each or not at
    // all beyond the pipe's size). One watcher may live at a time. Throws std::system_error when
    // the pipe or a handler cannot be made, and std::logic_error when another watcher lives.
    SignalWatcher(std::vector<int> signals, Handler onSignal);
    // Gives each signal its default disposition again and stops watching.
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    // Main thread: catches signal again after the caller gave it another disposition (as to
    // stop the process the default way).
    void Catch(int signal);

private:
    void OnReadable();

    std::vector<int> signals_;
    Handler onSignal_;
    int pipe_[2] = {-1, -1};
};

}  // namespace Runtime
