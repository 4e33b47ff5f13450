#include "frontend/Driver.h"

#include <fmt/format.h>

#include "frontend/AppScreen.h"
#include "frontend/Renderer.h"
#include "frontend/TerminalText.h"
#include "platform/kit/Application.h"
#include "platform/runtime/RunLoop.h"

namespace Frontend {
namespace {

using StackHandler = Runtime::Delegate<Kit::INavigation&>;

// Commands after which the interactive screen is drawn again: those that may change it.
bool ChangesScreen(CommandKind kind) {
    return kind != CommandKind::Show && kind != CommandKind::Stack && kind != CommandKind::Controls;
}

bool LetsTimePass(CommandKind kind) {
    return kind == CommandKind::Wait || kind == CommandKind::WaitFor;
}

}  // namespace

Driver::Driver(std::istream& script, std::string scriptName, std::ostream& out, std::ostream& err)
    : script_(&script), scriptName_(std::move(scriptName)), out_(out), err_(err), session_(out) {}

Driver::Driver(int terminalFd, std::ostream& out, std::ostream& err)
    : terminalFd_(terminalFd), out_(out), err_(err), session_(out) {}

Driver::~Driver() = default;

int Driver::Run() {
    Runtime::RunLoop::Main().RunUntilIdle();
    return script_ != nullptr ? RunScript() : RunInteractive();
}

int Driver::RunScript() {
    std::string line;
    while (std::getline(*script_, line)) {
        ++lineNumber_;
        try {
            if (!RunLine(line)) {
                return 0;
            }
        } catch (const CommandError& error) {
            Report(fmt::format("{}:{}: {}", scriptName_, lineNumber_, error.what()));
            return 1;
        }
    }
    return 0;
}

int Driver::RunInteractive() {
    StartWatching();
    // The reader's thread hands each line to the main loop, which keeps running meanwhile.
    reader_ =
        std::make_unique<TerminalReader>(terminalFd_, [this](std::optional<std::string> line) {
            Runtime::RunLoop::Main().Post([this, line = std::move(line)] { OnTypedLine(line); });
        });
    DrawScreen();
    Prompt();
    while (const auto line = NextTypedLine()) {
        try {
            if (!RunLine(*line)) {
                break;
            }
        } catch (const CommandError& error) {
            Report(error.what());
        }
        Prompt();
    }
    reader_.reset();
    StopWatching();
    out_ << '\n';
    out_.flush();
    return 0;
}

bool Driver::RunLine(const std::string& line) {
    const std::optional<Command> command = ParseCommand(line);
    if (!command) {
        return true;
    }
    if (command->Kind == CommandKind::Quit) {
        return false;
    }
    if (script_ != nullptr) {
        session_.Execute(*command);
        return true;
    }
    // While time passes the screen follows every change; otherwise it is drawn once after.
    liveRedraw_ = LetsTimePass(command->Kind);
    try {
        session_.Execute(*command);
    } catch (const CommandError&) {
        liveRedraw_ = false;
        throw;
    }
    liveRedraw_ = false;
    if (ChangesScreen(command->Kind)) {
        DrawScreen();
    }
    return true;
}

void Driver::StartWatching() {
    watcher_ = std::make_unique<ScreenWatcher>([this] { ScheduleRedraw(); });
    if (Kit::Application* application = Kit::Application::Current()) {
        navigation_ = &application->Navigation();
        navigation_->ModalStackChanged.Add(StackHandler::Bind<&Driver::OnModalStackChanged>(this));
    }
}

void Driver::StopWatching() {
    if (navigation_ != nullptr) {
        navigation_->ModalStackChanged.Remove(
            StackHandler::Bind<&Driver::OnModalStackChanged>(this));
        navigation_ = nullptr;
    }
    watcher_.reset();
}

std::optional<std::string> Driver::NextTypedLine() {
    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    liveRedraw_ = true;
    while (typed_.empty()) {
        awaitingLine_ = true;
        loop.Run();
        awaitingLine_ = false;
    }
    liveRedraw_ = false;
    std::optional<std::string> line = std::move(typed_.front());
    typed_.pop_front();
    return line;
}

void Driver::OnTypedLine(std::optional<std::string> line) {
    typed_.push_back(std::move(line));
    if (awaitingLine_) {
        awaitingLine_ = false;
        Runtime::RunLoop::Main().Stop();
    }
}

void Driver::Report(const std::string& message) {
    out_.flush();
    err_ << "tallowbrook: " << EscapeControls(message) << std::endl;
}

void Driver::DrawScreen() {
    const auto page = TopPage();
    if (watcher_) {
        watcher_->Watch(page);
    }
    if (!page) {
        out_ << "(no page is shown)\n";
        return;
    }
    out_ << '\n';
    for (const std::string& line : RenderPage(*page)) {
        out_ << line << '\n';
    }
}

void Driver::Prompt() {
    out_ << "> ";
    out_.flush();
}

void Driver::ScheduleRedraw() {
    if (redrawPosted_) {
        return;
    }
    redrawPosted_ = true;
    Runtime::RunLoop::Main().Post([this] {
        redrawPosted_ = false;
        if (!liveRedraw_) {
            return;
        }
        DrawScreen();
        if (awaitingLine_) {
            Prompt();
        }
        out_.flush();
    });
}

void Driver::OnModalStackChanged(Kit::INavigation&) {
    ScheduleRedraw();
}

}  // namespace Frontend
