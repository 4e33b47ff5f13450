/*
 * Runs the front end's commands, either read from a stream or typed at a terminal prompt. In
 * script mode, Run announces the main page, drains the loop, then hands each parsed line to the
 * session, stopping at the first CommandError with a "name:line:" message. In interactive mode,
 * StartWatching sets up the screen watcher, the modal-stack handler, a duplicated terminal stream
 * and the diagnostic sink; a LineEditor on the run loop then queues typed lines that NextTypedLine
 * takes one by one. Page changes post at most one redraw at a time, and it is drawn only while
 * liveRedraw_ is set. StopWatching undoes StartWatching.
 */
#include "frontend/Driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "frontend/AppScreen.h"
#include "frontend/CommandCompletion.h"
#include "frontend/Renderer.h"
#include "frontend/TerminalText.h"
#include "platform/kit/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RunLoop.h"

namespace Frontend {
namespace {

using StackHandler = Runtime::Delegate<Kit::INavigation&>;

// Commands after which the interactive screen is drawn again: those that may change it.
bool ChangesScreen(CommandKind kind) {
    // Show, Stack and Controls only print, so they skip the redraw; every other kind redraws, Wait
    // included.
    return kind != CommandKind::Show && kind != CommandKind::Stack && kind != CommandKind::Controls;
}

// During these commands the run loop runs and the page may change by itself, so RunLine turns on
// live redraw for them.
bool LetsTimePass(CommandKind kind) {
    return kind == CommandKind::Wait || kind == CommandKind::WaitFor;
}

}  // namespace

// A non-null script_ selects the script path in both Run and RunLine.
Driver::Driver(std::istream& script, std::string scriptName, std::ostream& out, std::ostream& err)
    : script_(&script), scriptName_(std::move(scriptName)), out_(out), err_(err), session_(out) {}

// script_ stays null here, which is what makes Run go interactive.
Driver::Driver(int terminalFd, std::FILE* terminalOut, std::ostream& out, std::ostream& err)
    : terminalFd_(terminalFd), out_(out), err_(err), session_(out), terminalOut_(terminalOut) {}

Driver::~Driver() {
    StopWatching();
}

// In script mode the page is announced and the loop drained before the first line, so the first
// command sees the page as the app first shows it.
int Driver::Run() {
    if (script_ == nullptr) {
        return RunInteractive();
    }
    Ios::ApplicationHost::DidShowMainPage();
    Runtime::RunLoop::Main().RunUntilIdle();
    return RunScript();
}

int Driver::RunScript() {
    std::string line;
    while (std::getline(*script_, line)) {
        // Every line is counted, including lines that hold no command, so an error names the
        // line's place in the script.
        ++lineNumber_;
        try {
            if (!RunLine(line)) {
                return 0;
            }
        } catch (const CommandError& error) {
            // For example "test.txt:3: message", after which the run ends with status 1.
            Report(fmt::format("{}:{}: {}", scriptName_, lineNumber_, error.what()));
            return 1;
        }
        if (OutputFailed()) {
            return 1;
        }
    }
    return 0;
}

int Driver::RunInteractive() {
    // Must come first: it opens terminal_, which the editor reads from, and installs the
    // diagnostic sink.
    StartWatching();
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    loop.RunUntilIdle();
    DrawScreen();
    if (OutputFailed()) {
        StopWatching();
        return 1;
    }
    // Announced only after the first screen is out. Redraws it triggers are posted, and they draw
    // once NextTypedLine turns live redraw on.
    Ios::ApplicationHost::DidShowMainPage();
    // Completion asks for the top page on each Tab, so candidates follow the page shown now.
    editor_ = std::make_unique<LineEditor>(
        terminal_, terminalOut_, "> ",
        [this](std::optional<std::string> line) { OnTypedLine(std::move(line)); },
        [](std::string_view before) { return CompleteCommand(before, TopPage().get()); });
    // On suspend the prompt is hidden and the terminal mode restored; on resume it is taken again;
    // a resize redraws the prompt at the new width.
    suspension_ = std::make_unique<Ios::TerminalSuspension>([this] { editor_->ReleaseTerminal(); },
                                                            [this] { editor_->TakeTerminal(); },
                                                            [this] { editor_->WindowResized(); });
    // nullopt ends the loop; it comes at the end of input and also when a live redraw fails to
    // write.
    while (const auto line = NextTypedLine()) {
        // A line typed ahead finds the prompt shown; its command's output goes below it.
        editor_->Hide();
        try {
            if (!RunLine(*line)) {
                break;
            }
        } catch (const CommandError& error) {
            // Interactive errors carry no location, and the next typed line is read.
            Report(error.what());
        }
        if (OutputFailed()) {
            break;
        }
        // The prompt returns under the command's output and its last screen.
        editor_->Show();
    }
    StopWatching();
    return out_ ? 0 : 1;
}

bool Driver::RunLine(const std::string& line) {
    const std::optional<Command> command = ParseCommand(line);
    if (!command) {
        return true;
    }
    if (command->Kind == CommandKind::Quit) {
        return false;
    }
    // Scripts run with no prompt and no live redraw.
    if (script_ != nullptr) {
        session_.Execute(*command);
        return true;
    }
    // While time passes the screen follows every change; otherwise it is drawn once after. On
    // the real clock the prompt stays live meanwhile: lines finished then run after the wait.
    liveRedraw_ = LetsTimePass(command->Kind);
    // On a virtual clock a wait passes without real time, so no prompt is shown during it.
    livePrompt_ = liveRedraw_ && !Runtime::Clock::Current()->IsVirtual();
    if (livePrompt_) {
        editor_->Show();
    }
    try {
        session_.Execute(*command);
    } catch (const CommandError&) {
        // Cleared before rethrowing, so the prompt is hidden and live redraw off when the caller
        // reports the error.
        EndTimePassing();
        throw;
    }
    EndTimePassing();
    if (ChangesScreen(command->Kind)) {
        DrawScreen();
    }
    return true;
}

bool Driver::OutputFailed() {
    // An ostream tests false once any write has failed, so a single failure stays reported from
    // then on.
    return !out_.flush();
}

void Driver::StartWatching() {
    // The watcher schedules a redraw rather than drawing, so several changes in one loop turn draw
    // once.
    watcher_ = std::make_unique<ScreenWatcher>([this] { ScheduleRedraw(); });
    if (Kit::Application* application = Kit::Application::Current()) {
        navigation_ = &application->Navigation();
        navigation_->ModalStackChanged.Add(StackHandler::Bind<&Driver::OnModalStackChanged>(this));
    }
    // dup gives terminal_ its own descriptor, so fclose in StopWatching leaves terminalFd_ open.
    terminal_ = fdopen(dup(terminalFd_), "r");
    if (terminal_ == nullptr) {
        throw std::system_error(errno, std::generic_category(), "fdopen");
    }
    // The sink that SetSink returns is kept in diagnostics_ and put back in StopWatching. Lines
    // from other threads are posted to the main loop, because editor state is touched only there.
    diagnostics_ = Runtime::Debug::SetSink([this](std::string_view line) {
        if (Runtime::RunLoop::IsMainThread()) {
            ReportDiagnostic(line);
        } else {
            Runtime::RunLoop::Main().Post(
                [this, text = std::string(line)] { ReportDiagnostic(text); });
        }
    });
}

// Safe to call twice: after the loop and again from the destructor.
void Driver::StopWatching() {
    // A null terminal_ means watching never started or has already stopped, which makes a second
    // call do nothing.
    if (terminal_ == nullptr) {
        return;
    }
    Runtime::Debug::SetSink(std::move(diagnostics_));
    // Lines posted from other threads before the sink went back are shown while the prompt lives.
    Runtime::RunLoop::Main().Pump();
    // The suspension goes first because its callbacks use editor_, and the editor goes before
    // terminal_ is closed because it reads that stream's descriptor.
    suspension_.reset();
    editor_.reset();
    std::fclose(terminal_);
    terminal_ = nullptr;
    if (navigation_ != nullptr) {
        // Removed with the same binding of this and the member that StartWatching added.
        navigation_->ModalStackChanged.Remove(
            StackHandler::Bind<&Driver::OnModalStackChanged>(this));
        navigation_ = nullptr;
    }
    watcher_.reset();
}

std::optional<std::string> Driver::NextTypedLine() {
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    // While the driver waits for a line, scheduled redraws draw at once.
    liveRedraw_ = true;
    while (typed_.empty()) {
        awaitingLine_ = true;
        // Run returns when OnTypedLine stops the loop; the queue is checked again after each
        // return.
        loop.Run();
        awaitingLine_ = false;
    }
    liveRedraw_ = false;
    // Lines typed while a command ran are already queued and are taken in order without running
    // the loop.
    std::optional<std::string> line = std::move(typed_.front());
    typed_.pop_front();
    return line;
}

void Driver::OnTypedLine(std::optional<std::string> line) {
    typed_.push_back(std::move(line));
    if (awaitingLine_) {
        awaitingLine_ = false;
        Runtime::RunLoop::Main().Stop();
    } else if (livePrompt_) {
        editor_->Show();
    }
}

void Driver::EndTimePassing() {
    liveRedraw_ = false;
    // exchange clears the flag and hides the prompt only when this command showed it.
    if (std::exchange(livePrompt_, false)) {
        editor_->Hide();
    }
}

void Driver::Report(const std::string& message) {
    AbovePrompt([&] {
        // out_ is flushed before writing to err_, so a message follows the output written before
        // it when both reach one terminal.
        out_.flush();
        err_ << "tallowbrook: " << EscapeControls(message) << std::endl;
    });
}

void Driver::ReportDiagnostic(std::string_view line) {
    AbovePrompt([&] { err_ << EscapeControls(line) << std::endl; });
}

void Driver::AbovePrompt(const std::function<void()>& write) {
    if (!editor_) {
        write();
        return;
    }
    // Hide reports whether the prompt was on screen, and it is shown again only in that case; a
    // prompt hidden during a command stays hidden.
    const bool shown = editor_->Hide();
    write();
    out_.flush();
    if (shown) {
        editor_->Show();
    }
}

void Driver::DrawScreen() {
    // Watch is given the current top page on every draw, so the watcher follows pushes and pops.
    const auto page = TopPage();
    if (watcher_) {
        watcher_->Watch(page);
    }
    AbovePrompt([&] {
        if (!page) {
            out_ << "(no page is shown)\n";
            return;
        }
        out_ << '\n';
        for (const std::string& line : RenderPage(*page)) {
            out_ << line << '\n';
        }
    });
}

void Driver::ScheduleRedraw() {
    // redrawPosted_ keeps at most one redraw on the loop at a time.
    if (redrawPosted_) {
        return;
    }
    redrawPosted_ = true;
    Runtime::RunLoop::Main().Post([this] {
        redrawPosted_ = false;
        // Changes during a command that lets no time pass draw nothing here; RunLine draws once
        // afterwards.
        if (liveRedraw_) {
            DrawScreen();
            if (OutputFailed()) {
                // A failed write is fed in as the end of input, which ends the interactive loop.
                OnTypedLine(std::nullopt);
            }
        }
    });
}

void Driver::OnModalStackChanged(Kit::INavigation&) {
    ScheduleRedraw();
}

}  // namespace Frontend
