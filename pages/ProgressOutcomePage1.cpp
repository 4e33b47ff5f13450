/*
 * Outcome page for run number 1: one button starts another timed run, whose counter step makes it
 * run 2; the other resets the session, then opens the summary.
 */
#include "pages/ProgressOutcomePage1.h"

#include <memory>

#include "app/SessionState.h"
#include "pages/SessionSummaryPage.h"
#include "pages/TimedProgressPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

ProgressOutcomePage1::ProgressOutcomePage1() {
    InitializeComponent();
}

Runtime::AsyncVoid ProgressOutcomePage1::OnProgressClicked(const Runtime::Object&,
                                                           const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<TimedProgressPage>());
}

Runtime::AsyncVoid ProgressOutcomePage1::OnFinishClicked(const Runtime::Object&,
                                                         const Kit::EventArgs&) {
    // Reset runs before the summary page is made, and that page reads SessionState in its
    // constructor, so it shows the state as Reset leaves it.
    SessionState::Reset();
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<SessionSummaryPage>());
}

void ProgressOutcomePage1::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    OutcomeControl = Kit::FindByName<Kit::Button>(*this, "OutcomeControl");
    ExtraControl = Kit::FindByName<Kit::Button>(*this, "ExtraControl");
}

}  // namespace Tallowbrook
