/*
 * Builds the page from its class's layout and keeps its header label and main button. A next click
 * pushes a new PreProgressPage modally on top of it.
 */
#include "pages/PostSummaryPage.h"

#include <memory>

#include "pages/PreProgressPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

PostSummaryPage::PostSummaryPage() {
    InitializeComponent();
}

Runtime::AsyncVoid PostSummaryPage::OnNextClicked(const Runtime::Object&, const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    // Each click makes a fresh page, whose constructor loads its layout and looks up its elements
    // before the push.
    co_await navigation.PushModalAsync(std::make_shared<PreProgressPage>());
}

void PostSummaryPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    MainControl = Kit::FindByName<Kit::Button>(*this, "MainControl");
}

}  // namespace Tallowbrook
