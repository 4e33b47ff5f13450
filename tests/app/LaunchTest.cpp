// The launch through the process entry: the delegate by its exported name, the kits set up, the
// application hosted with a new start page as its main page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppDelegate.h"
#include "app/AppTypes.h"
#include "app/IPlatformService.h"
#include "app/ImageLibraryLogger.h"
#include "app/IosEntryPoint.h"
#include "app/IosPlatformService.h"
#include "pages/StartPage.h"
#include "platform/images/ImageService.h"
#include "platform/ios/ApplicationHost.h"
#include "platform/ios/LaunchOptions.h"
#include "platform/ios/ProcessInfo.h"
#include "platform/ios/UIApplication.h"
#include "platform/kit/DependencyService.h"
#include "platform/kit/TypeRegistry.h"
#include "platform/runtime/Debug.h"

namespace Tallowbrook {
namespace {

// Stands in for the front end: looks at the launched app instead of running a loop.
class InspectingHost : public Ios::ApplicationHost {
public:
    // Counts its calls and returns 3, the status the entry test expects Main to pass back
    // unchanged.
    int Run() override {
        ++Runs;
        return 3;
    }
    int Runs = 0;
};

class LaunchTest : public ::testing::Test {
protected:
    // Registers the app's types in the shared registry and installs the inspecting host, so Main
    // finds the delegate and hands control to this host instead of a real loop.
    void SetUp() override {
        Kit::TypeRegistry::Instance().Include(&RegisterAppTypes);
        Ios::ApplicationHost::Install(&host_);
    }
    // Undoes the globals a launch sets (host, shared application, image configuration back to
    // defaults) so one test's launch is not seen by the next.
    void TearDown() override {
        Ios::ApplicationHost::Install(nullptr);
        Ios::UIApplication::SetSharedApplication(nullptr);
        Images::ImageService::Instance().Initialize(Images::Configuration());
    }

    // A reference dynamic_cast throws std::bad_cast if the shared application's delegate is not an
    // AppDelegate.
    static AppDelegate& LaunchedDelegate() {
        const auto application = Ios::UIApplication::SharedApplication();
        return dynamic_cast<AppDelegate&>(*application->Delegate());
    }

    InspectingHost host_;
};

// The hosted application should be an App, be the current one, and show a StartPage with its
// StartControl2 set and no modal pages open.
TEST_F(LaunchTest, EntryLaunchesTheAppThenRunsTheHostAndReturnsItsStatus) {
    EXPECT_EQ(IosEntryPoint::Main({"tallowbrook"}), 3);
    EXPECT_EQ(host_.Runs, 1);

    const auto& hosted = LaunchedDelegate().LoadedApplication();
    ASSERT_NE(dynamic_cast<App*>(hosted.get()), nullptr);
    EXPECT_EQ(Kit::Application::Current(), hosted.get());
    const auto start = std::dynamic_pointer_cast<StartPage>(hosted->MainPage());
    ASSERT_NE(start, nullptr);
    EXPECT_NE(start->StartControl2, nullptr);
    EXPECT_TRUE(hosted->Navigation().ModalStack().empty());
}

TEST_F(LaunchTest, ImageKitLogsThroughTheAppLoggerWithEveryVerboseSwitchOff) {
    // Main with an empty argument list still configures the image kit.
    IosEntryPoint::Main({});
    const Images::Configuration configuration = Images::ImageService::Instance().GetConfiguration();
    EXPECT_FALSE(configuration.VerboseLogging);
    EXPECT_FALSE(configuration.VerbosePerformanceLogging);
    EXPECT_FALSE(configuration.VerboseMemoryCacheLogging);
    EXPECT_FALSE(configuration.VerboseLoadingCancelledLogging);
    EXPECT_NE(dynamic_cast<ImageLibraryLogger*>(configuration.Logger.get()), nullptr);

    // The sink writes into a local vector by reference, so the previous sink is restored before
    // any check and before the vector goes out of scope.
    std::vector<std::string> lines;
    const auto previous =
        Runtime::Debug::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    auto& service = Images::ImageService::Instance();
    service.LoadEmbedded(Runtime::Assembly::App(), StartPage::LogoImage);
    service.LoadEmbedded(Runtime::Assembly::App(), StartPage::LogoImage);
    // Snapshot after the two good loads; the missing image should then add exactly one line.
    const std::size_t afterGoodLoads = lines.size();
    service.LoadEmbedded(Runtime::Assembly::App(), "Tallowbrook.iOS.images.none.png");
    Runtime::Debug::SetSink(previous);
    EXPECT_EQ(afterGoodLoads, 0u);
    EXPECT_EQ(lines.size(), 1u);
}

// Main is not called here: the registered types alone should make DependencyService return the iOS
// service, the same instance on both calls.
TEST_F(LaunchTest, PlatformServiceIsTheIosOneAndAnswersTheProcessorCount) {
    const auto service = Kit::DependencyService::Get<IPlatformService>();
    ASSERT_NE(dynamic_cast<IosPlatformService*>(service.get()), nullptr);
    EXPECT_EQ(service, Kit::DependencyService::Get<IPlatformService>());
    EXPECT_EQ(service->PerformPlatformAction(), Ios::ProcessInfo::Current().ProcessorCount());
}

// The app's delegate over a kit delegate that answers as the test chooses.
class DelegateOverAnswer : public AppDelegate {
public:
    explicit DelegateOverAnswer(bool answer) { SetLaunchAnswer(answer); }
};

// For both answers FinishedLaunching passes the kit delegate's answer on, and the application is
// loaded even when the answer is false.
TEST_F(LaunchTest, LaunchAnswersWhatTheKitDelegateAnswers) {
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        auto appDelegate = std::make_shared<DelegateOverAnswer>(answer);
        Ios::UIApplication application(appDelegate);
        EXPECT_EQ(appDelegate->FinishedLaunching(application, Ios::LaunchOptions()), answer);
        EXPECT_NE(appDelegate->LoadedApplication(), nullptr);
    }
}

}  // namespace
}  // namespace Tallowbrook
