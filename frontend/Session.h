// Carries out the driver's commands on the running app: prints what show, stack and controls
// ask for, acts on the page on top, and lets time pass on the current clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "frontend/Command.h"
#include "platform/runtime/Clock.h"

namespace Frontend {

class Session {
public:
    // Output of show, stack and controls goes to out.
    explicit Session(std::ostream& out);

    // Runs one command (not quit), then runs the loop until idle. Throws CommandError, having
    // changed nothing, for a command that cannot run, and for a waitfor that ran out of time.
    // An exception of the app's own reaches the run loop's unhandled-exception handler.
    void Execute(const Command& command);

private:
    void Show();
    void Stack();
    void Controls();
    void Act(const Command& command);
    void Wait(double seconds);
    void WaitFor(const Command& command);
    // Runs the loop on the real clock until done() or until timeout has passed.
    void RunRealTime(Runtime::Clock::Duration timeout, const std::function<bool()>& done);
    // Moves the virtual clock timer by timer until done() or until timeout has passed.
    void RunVirtualTime(Runtime::Clock::Duration timeout, const std::function<bool()>& done);

    std::ostream& out_;
    // Shared with the stop timers, which may fire after a wait has ended in another way.
    std::shared_ptr<std::uint64_t> stopToken_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace Frontend
