// Ctrl-Z and fg through the real signal path, in a child process so that the stop is real: the
// hosted application sleeps before the stop and resumes after it, and nothing else of it runs.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "platform/ios/FormsApplicationDelegate.h"
#include "platform/ios/TerminalSuspension.h"
#include "platform/ios/UIApplication.h"
#include "platform/runtime/RunLoop.h"

namespace Ios {
namespace {

// Writes each hook and each terminal step to the parent, one letter each.
class RecordingApplication : public Kit::Application {
public:
    explicit RecordingApplication(int out) : out_(out) {}
    void Record(char step) const { [[maybe_unused]] const auto n = write(out_, &step, 1); }

protected:
    void OnStart() override { Record('S'); }
    void OnSleep() override { Record('z'); }
    void OnResume() override { Record('r'); }

private:
    int out_;
};

[[noreturn]] void RunChild(int out) {
    // A process group of its own in the parent's session: the system really stops it.
    setpgid(0, 0);
    auto appDelegate = std::make_shared<FormsApplicationDelegate>();
    auto hosted = std::make_shared<RecordingApplication>(out);
    appDelegate->LoadApplication(hosted);
    UIApplication::SetSharedApplication(std::make_shared<UIApplication>(appDelegate));
    UIApplication::SharedApplication()->BecomeActive();
    int continued = 0;
    TerminalSuspension suspension([&] { hosted->Record('('); },
                                  [&] {
                                      hosted->Record(')');
                                      // Once after the stop itself and once for SIGCONT.
                                      if (++continued == 2) {
                                          Runtime::RunLoop::Main().Stop();
                                      }
                                  });
    hosted->Record('.');
    Runtime::RunLoop::Main().Run();
    _exit(0);
}

TEST(TerminalSuspensionTest, CtrlZSleepsThenStopsAndContinuingResumes) {
    int steps[2];
    ASSERT_EQ(pipe(steps), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(steps[0]);
        RunChild(steps[1]);
    }
    close(steps[1]);
    const auto next = [&](int count) {
        std::string read;
        for (int i = 0; i < count; ++i) {
            char step = 0;
            read += ::read(steps[0], &step, 1) == 1 ? std::string(1, step) : "end";
        }
        return read;
    };
    EXPECT_EQ(next(2), "S.");
    ASSERT_EQ(kill(child, SIGTSTP), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    // Stopped: the application went to sleep and the terminal was given back first.
    EXPECT_EQ(next(2), "z(");
    ASSERT_EQ(kill(child, SIGCONT), 0);
    EXPECT_EQ(next(4), "r))end");
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(steps[0]);
}

}  // namespace
}  // namespace Ios
