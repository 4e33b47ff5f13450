/*
 * Builds the page from its class's layout and keeps its header label and two named buttons. Three
 * click handlers each push one new page modally: the resource text list, the timed step again, or
 * the session summary. Which handler a button runs is set by the name the layout gives it, from
 * those registered for this class.
 */
#include "pages/ProgressOutcomePage0.h"

#include <memory>

#include "pages/ResourceTextListPage.h"
#include "pages/SessionSummaryPage.h"
#include "pages/TimedProgressPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

ProgressOutcomePage0::ProgressOutcomePage0() {
    InitializeComponent();
}

Runtime::AsyncVoid ProgressOutcomePage0::OnTextListClicked(const Runtime::Object&,
                                                           const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    // Opens the resource text list on top of this page.
    co_await navigation.PushModalAsync(std::make_shared<ResourceTextListPage>());
}

Runtime::AsyncVoid ProgressOutcomePage0::OnProgressClicked(const Runtime::Object&,
                                                           const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    // Pushes a fresh TimedProgressPage, so the timed step can be repeated from here.
    co_await navigation.PushModalAsync(std::make_shared<TimedProgressPage>());
}

Runtime::AsyncVoid ProgressOutcomePage0::OnSummaryClicked(const Runtime::Object&,
                                                          const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    // Pushes a new SessionSummaryPage, the same page that PreSummaryPage and OrphanFollowUpPage
    // open.
    co_await navigation.PushModalAsync(std::make_shared<SessionSummaryPage>());
}

void ProgressOutcomePage0::InitializeComponent() {
    // The lookups below must follow the load, since they search the elements it created.
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    OutcomeZeroControl1 = Kit::FindByName<Kit::Button>(*this, "OutcomeZeroControl1");
    OutcomeZeroControl2 = Kit::FindByName<Kit::Button>(*this, "OutcomeZeroControl2");
}

}  // namespace Tallowbrook
