/*
 * Tests UIApplicationMain's launch path. The delegate is created from its registered class name,
 * and its FinishedLaunching runs with the new shared UIApplication. After that, either an
 * installed ApplicationHost runs and its status is returned, or the main run loop runs until
 * stopped. Everything the delegate and the host do is appended to the file-wide events list. SetUp
 * clears that list and TearDown removes any host, so each test sees only its own launch.
 * RecordingDelegate's static onLaunch chooses whether a launch answers, stops the loop, or throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ios/ApplicationHost.h"
#include "platform/ios/DelegateRegistry.h"
#include "platform/ios/FormsApplicationDelegate.h"
#include "platform/ios/LaunchOptions.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIApplicationMain.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/RunLoop.h"

namespace Ios {
namespace {

// Shared by every test in the file; SetUp empties it before each one.
std::vector<std::string> events;

// A delegate that records the messages it gets; a launch may stop the loop or fail.
class RecordingDelegate : public UIApplicationDelegate {
public:
    enum class OnLaunch { Answer, StopLoop, Fail };
    // Static so the factory lambda registered in SetUp needs no captured state. SetUp resets it to
    // Answer before each test.
    static inline OnLaunch onLaunch = OnLaunch::Answer;

    RecordingDelegate() { events.emplace_back("init"); }

    bool FinishedLaunching(UIApplication& application, const LaunchOptions& options) override {
        // Records how many launch options arrived and whether this application is already the
        // shared one when launch runs.
        events.push_back(
            "launch:" + std::to_string(options.Count()) +
            (UIApplication::SharedApplication().get() == &application ? ":shared" : ""));
        if (onLaunch == OnLaunch::StopLoop) {
            Runtime::RunLoop::Main().Stop();
        } else if (onLaunch == OnLaunch::Fail) {
            throw Runtime::InvalidOperationException("launch failed");
        }
        // Answers false, yet the tests show the host still runs afterwards, so this answer does
        // not cancel the launch.
        return false;
    }
};

class RecordingHost : public ApplicationHost {
public:
    int Run() override {
        events.emplace_back("run");
        // UIApplicationMain returns this 7 unchanged, which is how the tests tell that the host
        // ran.
        return 7;
    }
};

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        RecordingDelegate::onLaunch = RecordingDelegate::OnLaunch::Answer;
        // Registered by name so UIApplicationMain can create the delegate from a string.
        DelegateRegistry::Register("RecordingDelegate",
                                   [] { return std::make_shared<RecordingDelegate>(); });
    }
    // Removes any host so later tests fall back to the run loop.
    void TearDown() override { ApplicationHost::Install(nullptr); }
};

TEST_F(LaunchTest, DelegateIsMadeByItsRegisteredName) {
    auto made = DelegateRegistry::Create("RecordingDelegate");
    EXPECT_NE(dynamic_cast<RecordingDelegate*>(made.get()), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"init"});
}

TEST_F(LaunchTest, KitDelegateBaseIsRegisteredUnderItsExportedName) {
    ASSERT_TRUE(DelegateRegistry::IsRegistered(FormsApplicationDelegate::RegisteredClassName));
    auto made = DelegateRegistry::Create(FormsApplicationDelegate::RegisteredClassName);
    EXPECT_EQ(&made->GetType(), &FormsApplicationDelegate::ClassType());
}

TEST_F(LaunchTest, UnknownClassNamesAreRefused) {
    EXPECT_THROW(DelegateRegistry::Create("NoSuchDelegate"), Runtime::ArgumentException);
    // An unknown principal class name is refused as well. Because events stays empty, both
    // refusals must happen before any delegate is created.
    EXPECT_THROW(UIApplicationMain({}, nullptr, "NoSuchDelegate"), Runtime::ArgumentException);
    EXPECT_THROW(UIApplicationMain({}, "MyApplication", "RecordingDelegate"),
                 Runtime::ArgumentException);
    EXPECT_TRUE(events.empty());
}

TEST_F(LaunchTest, InitThenLaunchThenTheHostRunsAndItsStatusIsReturned) {
    RecordingHost host;
    ApplicationHost::Install(&host);
    // The command-line arguments are not passed on as launch options: the delegate sees a count of
    // 0.
    EXPECT_EQ(UIApplicationMain({"tallowbrook", "--flag"}, nullptr, "RecordingDelegate"), 7);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "launch:0:shared", "run"}));
    // Naming UIApplication as the principal class behaves the same as passing null.
    EXPECT_EQ(UIApplicationMain({}, "UIApplication", "RecordingDelegate"), 7);
}

TEST_F(LaunchTest, WithoutAHostTheRunLoopRunsUntilStopped) {
    RecordingDelegate::onLaunch = RecordingDelegate::OnLaunch::StopLoop;
    // With no host installed, the loop's Run returns once the delegate stops it, and the status is
    // 0.
    EXPECT_EQ(UIApplicationMain({}, nullptr, "RecordingDelegate"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "launch:0:shared"}));
}

TEST_F(LaunchTest, AFailedLaunchGoesToTheLoopsUnhandledHandlerAndNothingRuns) {
    RecordingDelegate::onLaunch = RecordingDelegate::OnLaunch::Fail;
    RecordingHost host;
    ApplicationHost::Install(&host);
    std::string raised;
    // Keeps the previous handler so it can be restored after this launch.
    auto previous =
        Runtime::RunLoop::Main().SetUnhandledExceptionHandler([&](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const Runtime::Exception& e) {
                raised = e.ToString();
            }
        });
    // The delegate's exception reaches the handler instead of the caller, the status becomes 1,
    // and the host never runs.
    EXPECT_EQ(UIApplicationMain({}, nullptr, "RecordingDelegate"), 1);
    Runtime::RunLoop::Main().SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(raised, "System.InvalidOperationException: launch failed");
    EXPECT_EQ(events, (std::vector<std::string>{"init", "launch:0:shared"}));
}

TEST_F(LaunchTest, SharedApplicationAnswersItsDelegateByKey) {
    RecordingHost host;
    ApplicationHost::Install(&host);
    UIApplicationMain({}, nullptr, "RecordingDelegate");
    const auto application = UIApplication::SharedApplication();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(UIApplication::SharedValueForKey("delegate").Reference(),
              application->Delegate().get());
    // An unknown key answers null rather than throwing.
    EXPECT_TRUE(UIApplication::SharedValueForKey("window").IsNull());

    // Once the shared application is cleared, the delegate key also answers null.
    UIApplication::SetSharedApplication(nullptr);
    EXPECT_TRUE(UIApplication::SharedValueForKey("delegate").IsNull());
}

}  // namespace
}  // namespace Ios
