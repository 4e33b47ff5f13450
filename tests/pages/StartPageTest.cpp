// The start page's own work: two image requests and a lookup chain over the platform that may
// fail at any link without stopping the page.

#include <memory>

#include "PageFixture.h"
#include "pages/StartPage.h"
#include "platform/ios/FormsApplicationDelegate.h"
#include "platform/ios/UIApplication.h"
#include "platform/runtime/Assembly.h"

namespace Tallowbrook {
namespace {

// Tests here set the shared application. TearDown clears it before the base fixture runs, so later
// tests start with none.
class StartPageTest : public PageTest {
protected:
    void TearDown() override {
        Ios::UIApplication::SetSharedApplication(nullptr);
        PageTest::TearDown();
    }

    // Checks only that the three controls exist, whatever the lookup chain reached.
    static void ExpectBuilt(const StartPage& page) {
        EXPECT_NE(page.CommonHeader, nullptr);
        EXPECT_NE(page.StartControl1, nullptr);
        EXPECT_NE(page.StartControl2, nullptr);
    }
};

TEST_F(StartPageTest, TheRequestedImagesShipWithTheApp) {
    const auto& assembly = Runtime::Assembly::App();
    // Find answers nullptr for a missing name, so these confirm that both image names the page
    // requests are present in the app's resources.
    EXPECT_NE(assembly.Find(StartPage::LogoImage), nullptr);
    EXPECT_NE(assembly.Find(StartPage::BannerImage), nullptr);
}

TEST_F(StartPageTest, BuiltWhenNoApplicationHasLaunched) {
    Ios::UIApplication::SetSharedApplication(nullptr);
    ExpectBuilt(*std::make_shared<StartPage>());
}

TEST_F(StartPageTest, BuiltWhenTheDelegateIsOfAnotherClass) {
    // An application is present, but its delegate is not a FormsApplicationDelegate.
    Ios::UIApplication::SetSharedApplication(
        std::make_shared<Ios::UIApplication>(std::make_shared<Ios::UIApplicationDelegate>()));
    ExpectBuilt(*std::make_shared<StartPage>());
}

TEST_F(StartPageTest, BuiltWhenTheDelegateHostsNoApplicationYet) {
    Ios::UIApplication::SetSharedApplication(
        std::make_shared<Ios::UIApplication>(std::make_shared<Ios::FormsApplicationDelegate>()));
    ExpectBuilt(*std::make_shared<StartPage>());
}

TEST_F(StartPageTest, BuiltWhenEveryLinkIsThere) {
    auto appDelegate = std::make_shared<Ios::FormsApplicationDelegate>();
    // Every link is present: the fixture's App is loaded into the delegate of the shared
    // application.
    appDelegate->LoadApplication(App);
    Ios::UIApplication::SetSharedApplication(std::make_shared<Ios::UIApplication>(appDelegate));
    ExpectBuilt(*std::make_shared<StartPage>());
}

}  // namespace
}  // namespace Tallowbrook
