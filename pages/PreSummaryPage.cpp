/*
 * Builds the page from its class's layout and keeps its header label and main button. A summary
 * click pushes a new SessionSummaryPage modally on top of it.
 */
#include "pages/PreSummaryPage.h"

#include <memory>

#include "pages/SessionSummaryPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

PreSummaryPage::PreSummaryPage() {
    InitializeComponent();
}

Runtime::AsyncVoid PreSummaryPage::OnSummaryClicked(const Runtime::Object&, const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    // A construction failure in the new page throws before the push. The header says such a
    // failure is raised on the main loop.
    co_await navigation.PushModalAsync(std::make_shared<SessionSummaryPage>());
}

void PreSummaryPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    MainControl = Kit::FindByName<Kit::Button>(*this, "MainControl");
}

}  // namespace Tallowbrook
