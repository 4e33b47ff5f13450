/*
 * Tests how FormsApplicationDelegate hosts a Kit::Application and passes UIApplication lifecycle
 * events on to it. CountingApplication appends one word per hook to Hooks, so a whole sequence of
 * events is checked as a single string. The application is loaded into the delegate before the
 * UIApplication drives events through it. A last test checks that ProcessInfo hands out a single
 * shared instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ios/FormsApplicationDelegate.h"
#include "platform/ios/LaunchOptions.h"
#include "platform/ios/ProcessInfo.h"
#include "platform/ios/UIApplication.h"
#include "platform/runtime/Exceptions.h"

namespace Ios {
namespace {

// An application that records the lifecycle hooks the platform runs.
class CountingApplication : public Kit::Application {
public:
    // Hook names in the order they ran, each followed by a space.
    std::string Hooks;

protected:
    void OnStart() override { Hooks += "start "; }
    void OnSleep() override { Hooks += "sleep "; }
    void OnResume() override { Hooks += "resume "; }
};

TEST(FormsApplicationDelegateTest, LaunchAnswersTrue) {
    auto appDelegate = std::make_shared<FormsApplicationDelegate>();
    UIApplication application(appDelegate);
    EXPECT_TRUE(appDelegate->FinishedLaunching(application, LaunchOptions()));
}

TEST(FormsApplicationDelegateTest, LoadedApplicationIsHostedAndNullIsRefused) {
    FormsApplicationDelegate appDelegate;
    EXPECT_EQ(appDelegate.LoadedApplication(), nullptr);
    auto application = std::make_shared<CountingApplication>();
    appDelegate.LoadApplication(application);
    EXPECT_EQ(appDelegate.LoadedApplication(), application);
    // Loading also makes this application the process-wide current one.
    EXPECT_EQ(Kit::Application::Current(), application.get());
    // A null application throws, and the previously loaded application stays in place.
    EXPECT_THROW(appDelegate.LoadApplication(nullptr), Runtime::ArgumentNullException);
    EXPECT_EQ(appDelegate.LoadedApplication(), application);
}

// Two activations produce only one start, so a repeated BecomeActive adds nothing. Terminate adds
// no hook of its own.
TEST(FormsApplicationDelegateTest, TheHostedApplicationStartsOnceSleepsAndResumes) {
    auto appDelegate = std::make_shared<FormsApplicationDelegate>();
    auto hosted = std::make_shared<CountingApplication>();
    appDelegate->LoadApplication(hosted);
    UIApplication application(appDelegate);
    application.BecomeActive();
    application.BecomeActive();
    application.EnterBackground();
    application.EnterForeground();
    application.Terminate();
    EXPECT_EQ(hosted->Hooks, "start sleep resume ");
}

TEST(FormsApplicationDelegateTest, AnApplicationNeedsADelegate) {
    EXPECT_THROW(UIApplication(nullptr), Runtime::ArgumentNullException);
}

TEST(ProcessInfoTest, AtLeastOneProcessor) {
    EXPECT_GE(ProcessInfo::Current().ProcessorCount(), 1);
    // Current returns the same instance on every call.
    EXPECT_EQ(&ProcessInfo::Current(), &ProcessInfo::Current());
}

}  // namespace
}  // namespace Ios
