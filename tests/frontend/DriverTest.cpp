/*
 * Drives a TestScreen through Frontend::Driver and checks what commands do to its controls, what
 * is written to out and err, and the status Run returns. Most tests feed a script from a string
 * stream through RunScript. One test types on a pseudo-terminal instead. Find walks the form's
 * logical tree to reach a control by automation id. The wait tests read Runtime::Clock::Current()
 * before and after a run, and the assertions show the clock's position carries over from one
 * RunScript call to the next.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "TestScreen.h"
#include "frontend/Driver.h"
#include "frontend/Renderer.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/Entry.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/Picker.h"
#include "platform/kit/Switch.h"
#include "platform/runtime/RunLoop.h"

namespace {

using FrontendTests::TestScreen;

// What one script run produced: the value Run returned and everything written to out and err.
struct ScriptRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

// The script is read under the name test.tb, which is the name error lines quote, as in
// "test.tb:2:". out and err are collected only after Run returns.
ScriptRun RunScript(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    Frontend::Driver driver(in, "test.tb", out, err);
    ScriptRun run;
    run.Status = driver.Run();
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// Walks depth-first over LogicalChildren from the form. A later match overwrites an earlier one,
// so with a repeated id the last in walk order wins. A match of another type gives null from
// dynamic_pointer_cast.
template <class T>
std::shared_ptr<T> Find(const TestScreen& screen, const std::string& automationId) {
    std::shared_ptr<T> found;
    // A std::function captured by reference lets the lambda call itself for each child.
    std::function<void(const Kit::Element&)> walk = [&](const Kit::Element& element) {
        for (const auto& child : element.LogicalChildren()) {
            if (child->AutomationId() == automationId) {
                found = std::dynamic_pointer_cast<T>(child);
            }
            walk(*child);
        }
    };
    walk(*screen.Form);
    return found;
}

// stack prints each page on the stack, one per line. Two taps reach the counting control, making
// Clicks 2, and the tap on MainControl leaves NextPage above FormPage.
TEST(DriverTest, TargetsByNameAutomationIdAndButtonText) {
    TestScreen screen;
    const ScriptRun run = RunScript(
        "# comments and blank lines are skipped\n"
        "\n"
        "tap countButton\n"
        "tap Count\n"
        "tap MainControl\n"
        "stack\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(screen.Clicks, 2);
    EXPECT_EQ(run.Out, "FormPage\nNextPage\n");
    EXPECT_EQ(run.Err, "");
}

// "abcdef" leaves "abcd" in codeEntry, so the entry keeps fewer characters than were typed, and
// the driver goes by what the entry kept. Both set lines clear nameEntry. The four-byte 𝄞 arrives
// whole.
TEST(DriverTest, TypeReadsTheTextBackAfterEveryCharacter) {
    TestScreen screen;
    const ScriptRun run = RunScript(
        "type codeEntry abcdef\nset nameEntry \nset nameEntry\n"
        "type nameEntry é★ 𝄞\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Find<Kit::Entry>(screen, "codeEntry")->Text(), "abcd");
    EXPECT_EQ(Kit::FindByName<Kit::Entry>(*screen.Form, "nameEntry")->Text(), "é★ 𝄞");
}

// tap toggles a Switch and fires a tap gesture, which is counted in Taps. show lists a picker's
// items with the selected one in brackets.
TEST(DriverTest, PickDateSwitchAndTapGesture) {
    TestScreen screen;
    const ScriptRun run =
        RunScript("pick mood 1\ndate visitDate 2024-06-30\ntap reminder\ntap tappable\nshow\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Find<Kit::Picker>(screen, "mood")->SelectedIndex(), 1);
    EXPECT_EQ(Find<Kit::DatePicker>(screen, "visitDate")->Date(), Runtime::DateTime(2024, 6, 30));
    EXPECT_TRUE(Find<Kit::Switch>(screen, "reminder")->IsToggled());
    EXPECT_EQ(screen.Taps, 1);
    EXPECT_NE(run.Out.find("Picker mood: Calm (items: Choose one | [Calm] | Busy | Tired)\n"),
              std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("Switch reminder: on\n"), std::string::npos) << run.Out;
}

// After 1.5 s the stack is only FormPage. After 0.5 s more, NextPage is on top, so stack prints
// two lines. waitfor then finds NextPage already on top and moves the clock no further, for
// exactly 2 s in all.
TEST(DriverTest, WaitMovesTheVirtualClockThroughTimers) {
    TestScreen screen;
    const auto start = Runtime::Clock::Current()->SteadyNow();
    const ScriptRun run =
        RunScript("tap Continue later\nwait 1.5\nstack\nwait 0.5\nstack\nwaitfor NextPage\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "FormPage\nFormPage\nNextPage\n");
    EXPECT_EQ(Runtime::Clock::Current()->SteadyNow() - start, std::chrono::seconds(2));
}

// waitfor stops when NextPage arrives at 2 s, not at its 10 s limit.
TEST(DriverTest, WaitForStopsAtThePageItWaitsFor) {
    TestScreen screen;
    const auto start = Runtime::Clock::Current()->SteadyNow();
    const ScriptRun run = RunScript("tap Continue later\nwaitfor NextPage 10\nstack\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "FormPage\nNextPage\n");
    EXPECT_EQ(Runtime::Clock::Current()->SteadyNow() - start, std::chrono::seconds(2));
}

// Nothing after quit runs, not even the unknown command, so the status stays 0.
TEST(DriverTest, QuitEndsTheScriptAtOnce) {
    TestScreen screen;
    const ScriptRun run = RunScript("quit\ntap countButton\nfrobnicate\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(screen.Clicks, 0);
}

// An exception thrown by the app during the tap goes to the run loop's handler, not to err. The
// previous handler is put back right after the run.
TEST(DriverTest, AnExceptionOfTheAppReachesTheLoopsHandler) {
    TestScreen screen;
    std::string caught;
    auto previous =
        Runtime::RunLoop::Main().SetUnhandledExceptionHandler([&](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                caught = Runtime::ExceptionText(exception);
            }
        });
    const ScriptRun run = RunScript("tap Explode\n");
    Runtime::RunLoop::Main().SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(caught, "System.InvalidOperationException: boom");
    EXPECT_EQ(run.Err, "");
}

// One refused script line and the message expected after "tallowbrook: test.tb:2: ".
struct BadScript {
    const char* Line;
    const char* Error;
};

class DriverErrorTest : public testing::TestWithParam<BadScript> {};

// Each refused command prints one line naming the script line, stops the script with status 1
// and leaves the screen as it was.
TEST_P(DriverErrorTest, RefusesWithOneLineAndChangesNothing) {
    // The page is rendered before and after and compared line by line. The tap countButton after
    // the bad line must not run, so Clicks stays 0 and no modal is pushed.
    TestScreen screen;
    const std::vector<std::string> before = Frontend::RenderPage(*screen.Form);
    const ScriptRun run =
        RunScript(std::string("# first\n") + GetParam().Line + "\ntap countButton\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, std::string("tallowbrook: test.tb:2: ") + GetParam().Error + "\n");
    EXPECT_EQ(Frontend::RenderPage(*screen.Form), before);
    EXPECT_EQ(screen.App->Navigation().ModalStack().size(), 0u);
    EXPECT_EQ(screen.Clicks, 0);
}

// Lookup errors name the page on top and escape control bytes in the target. Kind errors name the
// control's type. Ranges come from the control itself: mood has items 0 to 3, and visitDate takes
// only 2024. A waitfor that times out reports what is on top.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverErrorTest,
    testing::Values(
        BadScript{"frobnicate",
                  "unknown command 'frobnicate' (commands: show, stack, controls, "
                  "tap, type, set, pick, date, wait, waitfor, quit)"},
        BadScript{"tap nowhere", "no control 'nowhere' on FormPage (see 'controls')"},
        BadScript{"tap \x1B[2J", "no control '\\x1B[2J' on FormPage (see 'controls')"},
        BadScript{"tap status", "'status' on FormPage is a Label that does not react to a tap"},
        BadScript{"tap hiddenLabel", "'hiddenLabel' on FormPage is hidden"},
        BadScript{"tap lockedButton", "'lockedButton' on FormPage is disabled"},
        BadScript{"type mood abc", "'mood' on FormPage is a Picker; type needs an Entry"},
        BadScript{"type codeEntry \xFF", "type: the text is not valid UTF-8"},
        BadScript{"set status x", "'status' on FormPage is a Label; set needs an Entry"},
        BadScript{"pick nameEntry 1", "'nameEntry' on FormPage is an Entry; pick needs a Picker"},
        BadScript{"pick mood 4", "'mood' on FormPage has no item 4 (items 0 to 3, or -1 for none)"},
        BadScript{"pick mood -2",
                  "'mood' on FormPage has no item -2 (items 0 to 3, or -1 for none)"},
        BadScript{"date mood 2024-01-01",
                  "'mood' on FormPage is a Picker; date needs a DatePicker"},
        BadScript{"date visitDate 2025-01-01",
                  "'visitDate' on FormPage takes dates from 2024-01-01 to 2024-12-31"},
        BadScript{"date visitDate 2024-02-30",
                  "date: 2024-02-30 is not a date of the calendar (usage: date TARGET YYYY-MM-DD)"},
        BadScript{"wait soon", "wait: 'soon' is not a number of seconds (usage: wait SECONDS)"},
        BadScript{"waitfor NextPage 1",
                  "waitfor: NextPage is not on top after 1 s (on top: FormPage)"}),
    [](const auto& testInfo) { return "Line" + std::to_string(testInfo.index); });

// Typed on a pseudo-terminal: the prompt and the editing are drawn on the terminal, the screens
// go to out and the refusal to err.
TEST(DriverTest, InteractiveShowsTheScreenAfterEachCommandAndKeepsGoingAfterAnError) {
    // openpty fills keyboard with the master side and terminal with the slave side. The driver
    // reads keys from and draws on terminal, and what it draws is read back from keyboard.
    TestScreen screen;
    int terminal = -1;
    int keyboard = -1;
    ASSERT_EQ(openpty(&keyboard, &terminal, nullptr, nullptr, nullptr), 0);
    // The FILE wraps a dup of the descriptor, so fclose closes only the copy and terminal stays
    // open until close() below.
    std::FILE* terminalOut = fdopen(dup(terminal), "w");
    ASSERT_NE(terminalOut, nullptr);
    const std::string typed = "frobnicate\ntap countButton\nquit\n";
    // All three lines are written before Run starts. The pty buffers them, and the driver reads
    // them as if they were typed.
    ASSERT_EQ(write(keyboard, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    std::ostringstream out;
    std::ostringstream err;
    int status = -1;
    {
        Frontend::Driver driver(terminal, terminalOut, out, err);
        status = driver.Run();
    }
    std::fclose(terminalOut);
    // Everything is drawn by now; it may take several reads to come out.
    std::string drawn;
    // poll with a zero timeout ends the loop as soon as nothing is waiting, or when revents holds
    // anything other than POLLIN alone.
    for (pollfd ready{keyboard, POLLIN, 0}; poll(&ready, 1, 0) == 1 && ready.revents == POLLIN;) {
        char bytes[4096];
        const ssize_t count = read(keyboard, bytes, sizeof bytes);
        if (count <= 0) {
            break;
        }
        drawn.append(bytes, static_cast<std::size_t>(count));
    }
    close(terminal);
    close(keyboard);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(screen.Clicks, 1);
    // rfind with position 0 tests for a prefix. The refusal goes to err, and the run still goes on
    // to the tap and the quit.
    EXPECT_EQ(err.str().rfind("tallowbrook: unknown command 'frobnicate'", 0), 0u) << err.str();
    const std::string text = out.str();
    // out starts with a page heading and holds a second one later: the screen drawn at the start
    // and again after a command.
    EXPECT_EQ(text.rfind("\n== FormPage ==\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n== FormPage ==\n", 1), std::string::npos) << text;
    EXPECT_NE(drawn.find("> "), std::string::npos) << drawn;
}

}  // namespace

namespace {

TEST(DriverTest, AWaitPastTheEndOfYear9999IsRefusedAndChangesNothing) {
    using Runtime::VirtualClock;
    using namespace std::chrono_literals;
    TestScreen screen;
    // Last minus 86401 s leaves exactly 86401 s of room. The first wait uses 86400, so the 2 s
    // wait would pass Last and is refused, leaving the clock at Last - 1s.
    Runtime::Clock::SetCurrent(std::make_shared<VirtualClock>(VirtualClock::Last - 86401s));
    const ScriptRun run = RunScript("wait 86400\nwait 2\nstack\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
              "tallowbrook: test.tb:2: wait: 2 s would carry the clock past the end of "
              "year 9999\n");
    EXPECT_EQ(Runtime::Clock::Current()->WallNow(), VirtualClock::Last - 1s);

    // With 1 s left, waitfor's 5 s limit is refused up front, and the clock does not move.
    const ScriptRun late = RunScript("tap Continue later\nwaitfor NextPage 5\n");
    EXPECT_EQ(late.Status, 1);
    EXPECT_NE(late.Err.find("waitfor: 5 s would carry the clock past"), std::string::npos)
        << late.Err;
    EXPECT_EQ(Runtime::Clock::Current()->WallNow(), VirtualClock::Last - 1s);
    // A wait of exactly the remaining second is allowed and lands on Last itself.
    EXPECT_EQ(RunScript("wait 1\nstack\n").Out, "FormPage\n");
    EXPECT_EQ(Runtime::Clock::Current()->WallNow(), VirtualClock::Last);
}

}  // namespace
