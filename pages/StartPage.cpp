#include "pages/StartPage.h"

#include <cstdint>
#include <memory>

#include "pages/PreSummaryPage.h"
#include "pages/ResourceTextListPage.h"
#include "platform/ios/FormsApplicationDelegate.h"
#include "platform/ios/UIApplication.h"
#include "platform/kit/Application.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

StartPage::StartPage() {
    InitializeComponent();
    try {
        // The sources are not kept: the layout shows the images itself.
        static_cast<void>(Kit::ImageSource::FromResource(LogoImage));
        static_cast<void>(Kit::ImageSource::FromResource(BannerImage));

        // The depth of the hosted application's modal stack, reached from the platform's side.
        // Every link can be missing or of another class: no application launched yet (a page
        // made outside a launch), a delegate that is not the kit's, or the start page of the
        // launch itself, made before its application is hosted. None of that may stop the page.
        // A missing link ends the chain quietly: throwing for it would cost more than the page.
        const Runtime::Object first = Ios::UIApplication::SharedValueForKey("delegate");
        const auto appDelegate = first.As<Ios::FormsApplicationDelegate>();
        if (!appDelegate) {
            return;
        }
        const Runtime::Object second = appDelegate->LoadedApplication();
        const auto application = second.As<Kit::Application>();
        if (!application) {
            return;
        }
        const auto depth = static_cast<std::int32_t>(application->Navigation().ModalStack().size());
        static_cast<void>(depth);
    } catch (...) {  // NOLINT(bugprone-empty-catch): nothing here may fail the page
    }
}

Runtime::AsyncVoid StartPage::OnTextListClicked(const Runtime::Object&, const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<ResourceTextListPage>());
}

Runtime::AsyncVoid StartPage::OnNextClicked(const Runtime::Object&, const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<PreSummaryPage>());
}

void StartPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    StartControl1 = Kit::FindByName<Kit::Button>(*this, "StartControl1");
    StartControl2 = Kit::FindByName<Kit::Button>(*this, "StartControl2");
}

}  // namespace Tallowbrook
