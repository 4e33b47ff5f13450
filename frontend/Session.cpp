/*
 * Carries out parsed commands against the top page on the main run loop, writing results to out_.
 * Execute dispatches by kind, then runs the loop until idle so that work posted by the command
 * settles. Actions are posted to the loop. Waits either step a virtual clock from timer to timer,
 * or run the loop in real time in slices of at most PollInterval.
 */
#include "frontend/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>

#include "frontend/Actions.h"
#include "frontend/AppScreen.h"
#include "frontend/ControlText.h"
#include "frontend/Renderer.h"
#include "frontend/TerminalText.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RunLoop.h"
#include "platform/runtime/TimerQueue.h"
#include "platform/runtime/VirtualClock.h"

namespace Frontend {
namespace {

// How often a real-clock waitfor looks at the stack when nothing else wakes it.
constexpr std::chrono::milliseconds PollInterval{20};

std::shared_ptr<Kit::Page> RequireTopPage() {
    auto page = TopPage();
    if (!page) {
        throw CommandError("no page is shown");
    }
    return page;
}

Runtime::Clock::Duration Duration(double seconds) {
    return std::chrono::duration_cast<Runtime::Clock::Duration>(
        std::chrono::duration<double>(seconds));
}

// A wait that would carry the virtual clock past the last time it can show is refused whole,
// before any time passes.
void RequireRoomOnTheClock(std::string_view command, double seconds) {
    const auto clock = std::dynamic_pointer_cast<Runtime::VirtualClock>(Runtime::Clock::Current());
    // Only a virtual clock has this limit; a real clock passes unchecked.
    if (clock && Duration(seconds) > clock->Remaining()) {
        throw CommandError(fmt::format("{}: {} s would carry the clock past the end of year 9999",
                                       command, seconds));
    }
}

std::string TopClassName() {
    const auto page = TopPage();
    return page ? ClassNameOf(*page) : std::string("(no page)");
}

}  // namespace

Session::Session(std::ostream& out) : out_(out) {}

void Session::Execute(const Command& command) {
    switch (command.Kind) {
        case CommandKind::Show:
            Show();
            break;
        case CommandKind::Stack:
            Stack();
            break;
        case CommandKind::Controls:
            Controls();
            break;
        case CommandKind::Wait:
            Wait(command.Seconds);
            break;
        case CommandKind::WaitFor:
            WaitFor(command);
            break;
        case CommandKind::Quit:
            // Quit does nothing here, though the loop below still runs until idle.
            break;
        default:
            Act(command);
            break;
    }
    Runtime::RunLoop::Main().RunUntilIdle();
}

void Session::Show() {
    for (const std::string& line : RenderPage(*RequireTopPage())) {
        out_ << line << '\n';
    }
    out_.flush();
}

void Session::Stack() {
    for (const auto& page : PageStack()) {
        out_ << EscapeControls(ClassNameOf(*page)) << '\n';
    }
    out_.flush();
}

void Session::Controls() {
    for (const std::string& line : ListControls(*RequireTopPage())) {
        out_ << line << '\n';
    }
    out_.flush();
}

// The action runs as a posted action, as a real touch arrives through the loop: whatever the
// app's handlers throw then reaches the loop's handler of unhandled exceptions, while the
// driver's own refusals are carried back here.
void Session::Act(const Command& command) {
    const auto page = RequireTopPage();
    std::exception_ptr refused;
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    // The lambda captures locals by reference; the RunUntilIdle below runs it while they still
    // exist.
    loop.Post([&] {
        try {
            Frontend::Act(*page, command);
        } catch (const CommandError&) {
            refused = std::current_exception();
        }
    });
    loop.RunUntilIdle();
    if (refused) {
        std::rethrow_exception(refused);
    }
}

void Session::Wait(double seconds) {
    RequireRoomOnTheClock("wait", seconds);
    if (Runtime::Clock::Current()->IsVirtual()) {
        Runtime::RunLoop::Main().AdvanceClockBy(Duration(seconds));
    } else {
        // A predicate that is always false makes the loop run until the deadline.
        RunRealTime(Duration(seconds), [] { return false; });
    }
}

void Session::WaitFor(const Command& command) {
    RequireRoomOnTheClock("waitfor", command.Seconds);
    const auto onTop = [&] { return TopClassName() == command.Target; };
    // Pending work runs first, so a page that is already being pushed counts before any time
    // passes.
    Runtime::RunLoop::Main().RunUntilIdle();
    if (Runtime::Clock::Current()->IsVirtual()) {
        RunVirtualTime(Duration(command.Seconds), onTop);
    } else {
        RunRealTime(Duration(command.Seconds), onTop);
    }
    // Running out of time is not an error until this final check.
    if (!onTop()) {
        throw CommandError(fmt::format("waitfor: {} is not on top after {} s (on top: {})",
                                       command.Target, command.Seconds, TopClassName()));
    }
}

void Session::RunRealTime(Runtime::Clock::Duration timeout, const std::function<bool()>& done) {
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    const auto clock = Runtime::Clock::Current();
    const auto deadline = clock->SteadyNow() + timeout;
    while (!done()) {
        const auto now = clock->SteadyNow();
        if (now >= deadline) {
            break;
        }
        // Each turn ends with its own stop, so a stop left from an earlier turn that ended
        // otherwise is ignored.
        const std::uint64_t token = ++*stopToken_;
        loop.PostDelayed(
            [current = stopToken_, token, &loop] {
                if (token == *current) {
                    loop.Stop();
                }
            },
            std::min<Runtime::Clock::Duration>(deadline - now, PollInterval));
        loop.Run();
    }
}

void Session::RunVirtualTime(Runtime::Clock::Duration timeout, const std::function<bool()>& done) {
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    const auto clock = Runtime::Clock::Current();
    const auto deadline = clock->SteadyNow() + timeout;
    while (!done()) {
        const auto now = clock->SteadyNow();
        if (now >= deadline) {
            break;
        }
        const auto next = Runtime::TimerQueue::Instance().NextDue();
        // The clock moves to the next due timer if that comes before the deadline, otherwise to
        // the deadline. max with now turns an overdue timer into a step of zero rather than a
        // negative one. Example: now 0, next timer at 2 s, deadline 5 s: the clock advances 2 s
        // and done is checked again.
        const auto until = next && *next < deadline ? std::max(*next, now) : deadline;
        loop.AdvanceClockBy(until - now);
    }
}

}  // namespace Frontend
