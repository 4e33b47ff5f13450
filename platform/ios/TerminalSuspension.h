#pragma once
// Ctrl-Z and fg for a program in a terminal: while it lives, SIGTSTP sends the shared application
// to the background (its kit application sleeps) and then stops the process, and continuing it
// brings the application back (it resumes). A change of the window's size (SIGWINCH) is passed on
// too. All run on the main thread, between loop turns.

#include <functional>

#include "platform/runtime/SignalWatcher.h"

namespace Ios {

class TerminalSuspension {
public:
    // beforeStop gives the terminal back as the shell expects it, just before the process stops;
    // afterContinue takes it again and redraws, after the application has resumed, and also
    // after a stop that this object did not make (SIGSTOP). Main thread; throws what
    // Runtime::SignalWatcher throws. onResize, when given, runs after the window's size changed.
    TerminalSuspension(std::function<void()> beforeStop, std::function<void()> afterContinue,
                       std::function<void()> onResize = {});

private:
    void OnSignal(int signal);
    void Stop();

    std::function<void()> beforeStop_;
    std::function<void()> afterContinue_;
    std::function<void()> onResize_;
    // Last: its handler uses the members above.
    Runtime::SignalWatcher signals_;
};

}  // namespace Ios
