// The text front end's application host: once the app has launched, it reads commands from a
// script, a pipe or the terminal and carries them out on the main loop.
#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "frontend/Command.h"
#include "frontend/ScreenWatcher.h"
#include "frontend/Session.h"
#include "frontend/TerminalReader.h"
#include "platform/ios/ApplicationHost.h"
#include "platform/kit/INavigation.h"

namespace Frontend {

class Driver final : public Ios::ApplicationHost {
public:
    // Commands from script, named scriptName in error lines. Run() stops at the first command
    // that fails, with status 1.
    Driver(std::istream& script, std::string scriptName, std::ostream& out, std::ostream& err);
    // Commands typed on the terminal on file descriptor fd, with a prompt, the screen drawn
    // after each command and again whenever it changes. A failed command is reported and the
    // next one read.
    Driver(int terminalFd, std::ostream& out, std::ostream& err);
    // Stops the terminal reader if Run() ended through an exception.
    ~Driver() override;

    // Returns 0 at the end of input or on quit, 1 when a script command failed.
    int Run() override;

private:
    int RunScript();
    int RunInteractive();
    // Interactive: runs the loop until a line has come from the reader; nullopt at its end.
    std::optional<std::string> NextTypedLine();
    void OnTypedLine(std::optional<std::string> line);
    // Parses and runs one line; false when the line was quit.
    bool RunLine(const std::string& line);
    // Interactive: follows the page on top and the modal stack, to draw changes as they come.
    void StartWatching();
    void StopWatching();
    void Report(const std::string& message);
    void DrawScreen();
    void Prompt();
    void ScheduleRedraw();
    void OnModalStackChanged(Kit::INavigation& navigation);

    std::istream* script_ = nullptr;
    std::string scriptName_;
    int terminalFd_ = -1;
    std::ostream& out_;
    std::ostream& err_;
    Session session_;
    int lineNumber_ = 0;  // of the script

    // Interactive only; all touched on the main thread but for the reader's own thread.
    std::unique_ptr<ScreenWatcher> watcher_;
    std::unique_ptr<TerminalReader> reader_;
    Kit::INavigation* navigation_ = nullptr;
    std::deque<std::optional<std::string>> typed_;
    bool awaitingLine_ = false;
    bool liveRedraw_ = false;
    bool redrawPosted_ = false;
};

}  // namespace Frontend
