#include "platform/ios/TerminalSuspension.h"

#include <csignal>

#include "platform/ios/UIApplication.h"

namespace Ios {

TerminalSuspension::TerminalSuspension(std::function<void()> beforeStop,
                                       std::function<void()> afterContinue,
                                       std::function<void()> onResize)
    : beforeStop_(std::move(beforeStop)),
      afterContinue_(std::move(afterContinue)),
      onResize_(std::move(onResize)),
      signals_({SIGTSTP, SIGCONT, SIGWINCH}, [this](int signal) { OnSignal(signal); }) {}

void TerminalSuspension::OnSignal(int signal) {
    if (signal == SIGTSTP) {
        Stop();
    } else if (signal == SIGCONT) {
        afterContinue_();
    } else if (onResize_) {
        onResize_();
    }
}

// The process stops inside the raise and goes on from there when continued. Where the system
// ignores the stop (a process group that no shell controls), the application resumes at once.
void TerminalSuspension::Stop() {
    const auto application = UIApplication::SharedApplication();
    if (application) {
        application->EnterBackground();
    }
    beforeStop_();
    signals_.RaiseWithDefaultAction(SIGTSTP);
    if (application) {
        application->EnterForeground();
    }
    afterContinue_();
}

}  // namespace Ios
