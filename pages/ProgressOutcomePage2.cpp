/*
 * Outcome page for run number 2, built like the run-1 page: another timed run steps the counter
 * from 2 to 3, which wraps to 1; finishing resets the session, then opens the summary.
 */
#include "pages/ProgressOutcomePage2.h"

#include <memory>

#include "app/SessionState.h"
#include "pages/SessionSummaryPage.h"
#include "pages/TimedProgressPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

ProgressOutcomePage2::ProgressOutcomePage2() {
    InitializeComponent();
}

Runtime::AsyncVoid ProgressOutcomePage2::OnProgressClicked(const Runtime::Object&,
                                                           const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<TimedProgressPage>());
}

Runtime::AsyncVoid ProgressOutcomePage2::OnFinishClicked(const Runtime::Object&,
                                                         const Kit::EventArgs&) {
    // This must come before the summary page is made, because its constructor fills its entries
    // from SessionState, so it shows the state after Reset.
    SessionState::Reset();
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<SessionSummaryPage>());
}

void ProgressOutcomePage2::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    OutcomeControl = Kit::FindByName<Kit::Button>(*this, "OutcomeControl");
    ExtraControl = Kit::FindByName<Kit::Button>(*this, "ExtraControl");
}

}  // namespace Tallowbrook
