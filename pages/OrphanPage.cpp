/*
 * Builds the page from its class's layout and keeps its header label and main button. A next click
 * pushes a new OrphanFollowUpPage modally, which leads on to the session summary.
 */
#include "pages/OrphanPage.h"

#include <memory>

#include "pages/OrphanFollowUpPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

OrphanPage::OrphanPage() {
    InitializeComponent();
}

Runtime::AsyncVoid OrphanPage::OnNextClicked(const Runtime::Object&, const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<OrphanFollowUpPage>());
}

void OrphanPage::InitializeComponent() {
    // ClassType() selects the layout, so each page class loads its own.
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    MainControl = Kit::FindByName<Kit::Button>(*this, "MainControl");
}

}  // namespace Tallowbrook
