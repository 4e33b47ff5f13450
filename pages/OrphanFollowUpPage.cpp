/*
 * Builds the page from the layout registered for its class and keeps the header label and button
 * named there. A summary click pushes a new SessionSummaryPage modally on top of it.
 */
#include "pages/OrphanFollowUpPage.h"

#include <memory>

#include "pages/SessionSummaryPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

OrphanFollowUpPage::OrphanFollowUpPage() {
    InitializeComponent();
}

Runtime::AsyncVoid OrphanFollowUpPage::OnSummaryClicked(const Runtime::Object&,
                                                        const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<SessionSummaryPage>());
}

void OrphanFollowUpPage::InitializeComponent() {
    // The layout must load first, since the lookups search the elements it created.
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    OutcomeControl = Kit::FindByName<Kit::Button>(*this, "OutcomeControl");
}

}  // namespace Tallowbrook
