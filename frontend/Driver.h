// The text front end's application host: once the app has launched, it reads commands from a
// script, a pipe or the terminal and carries them out on the main loop.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "frontend/Command.h"
#include "frontend/LineEditor.h"
#include "frontend/ScreenWatcher.h"
#include "frontend/Session.h"
#include "platform/ios/ApplicationHost.h"
#include "platform/ios/TerminalSuspension.h"
#include "platform/kit/INavigation.h"
#include "platform/runtime/Debug.h"

namespace Frontend {

class Driver final : public Ios::ApplicationHost {
public:
    // Commands from script, named scriptName in error lines. Run() stops at the first command
    // that fails, with status 1.
    Driver(std::istream& script, std::string scriptName, std::ostream& out, std::ostream& err);
    // Commands typed on the terminal on file descriptor fd, edited on a prompt drawn on
    // terminalOut (the same terminal), with the screen drawn after each command and again
    // whenever it changes, and diagnostic lines shown on err above the prompt. A failed command
    // is reported and the next one read. Ctrl-Z sends the application to the background and
    // stops the program; fg brings both back.
    Driver(int terminalFd, std::FILE* terminalOut, std::ostream& out, std::ostream& err);
    // Gives the terminal back if Run() ended through an exception.
    ~Driver() override;

    // Returns 0 at the end of input or on quit, 1 when a script command failed or out could not
    // be written (which ends the run after the command that wrote).
    int Run() override;

private:
    int RunScript();
    int RunInteractive();
    // Interactive: runs the loop until a line has been typed; nullopt at the end of input.
    std::optional<std::string> NextTypedLine();
    void OnTypedLine(std::optional<std::string> line);
    // Parses and runs one line; false when the line was quit.
    bool RunLine(const std::string& line);
    // Flushes what was written; true when the output cannot be written (the caller stops: what
    // it would show is lost).
    bool OutputFailed();
    // Ends what a command that lets time pass turned on: the live redraw, and the live prompt,
    // hidden again so that the command's last screen goes above it.
    void EndTimePassing();
    // Interactive: follows the page on top and the modal stack, to draw changes as they come.
    void StartWatching();
    void StopWatching();
    void Report(const std::string& message);
    void ReportDiagnostic(std::string_view line);
    // Interactive: write prints above the prompt, which is drawn again under it.
    void AbovePrompt(const std::function<void()>& write);
    void DrawScreen();
    void ScheduleRedraw();
    void OnModalStackChanged(Kit::INavigation& navigation);

    std::istream* script_ = nullptr;
    std::string scriptName_;
    int terminalFd_ = -1;
    std::ostream& out_;
    std::ostream& err_;
    Session session_;
    int lineNumber_ = 0;  // of the script

    // Interactive only; all touched on the main thread.
    std::unique_ptr<ScreenWatcher> watcher_;
    std::FILE* terminalOut_ = nullptr;
    std::FILE* terminal_ = nullptr;
    std::unique_ptr<LineEditor> editor_;
    std::unique_ptr<Ios::TerminalSuspension> suspension_;
    Runtime::Debug::Sink diagnostics_;
    Kit::INavigation* navigation_ = nullptr;
    std::deque<std::optional<std::string>> typed_;
    bool awaitingLine_ = false;
    bool liveRedraw_ = false;
    bool livePrompt_ = false;  // a wait on the real clock runs with the prompt shown
    bool redrawPosted_ = false;
};

}  // namespace Frontend
