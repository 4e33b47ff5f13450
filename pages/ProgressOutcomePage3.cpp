/*
 * Outcome page for run number 3 with a single way on: its button opens the general outcome page,
 * ProgressOutcomePage0, as a new modal page.
 */
#include "pages/ProgressOutcomePage3.h"

#include <memory>

#include "pages/ProgressOutcomePage0.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

ProgressOutcomePage3::ProgressOutcomePage3() {
    InitializeComponent();
}

Runtime::AsyncVoid ProgressOutcomePage3::OnNextClicked(const Runtime::Object&,
                                                       const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<ProgressOutcomePage0>());
}

void ProgressOutcomePage3::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    // The class declares no ExtraControl, so the lookups stop at OutcomeControl.
    OutcomeControl = Kit::FindByName<Kit::Button>(*this, "OutcomeControl");
}

}  // namespace Tallowbrook
