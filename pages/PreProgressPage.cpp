/*
 * Builds the page from its class's layout and keeps its header label and main button. A progress
 * click pushes a new TimedProgressPage modally, starting the timed step.
 */
#include "pages/PreProgressPage.h"

#include <memory>

#include "pages/TimedProgressPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

PreProgressPage::PreProgressPage() {
    InitializeComponent();
}

Runtime::AsyncVoid PreProgressPage::OnProgressClicked(const Runtime::Object&,
                                                      const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<TimedProgressPage>());
}

void PreProgressPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    // Lookups by name rely on the layout loaded just before. The element names must match those in
    // the layout.
    MainControl = Kit::FindByName<Kit::Button>(*this, "MainControl");
}

}  // namespace Tallowbrook
