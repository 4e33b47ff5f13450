#include "app/App.h"

#include <memory>

#include "pages/StartPage.h"
#include "platform/kit/LayoutLoader.h"

namespace Tallowbrook {

App::App() {
    InitializeComponent();
    // The start page is complete, its layout loaded, before it becomes the main page.
    SetMainPage(std::make_shared<StartPage>());
}

void App::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
}

}  // namespace Tallowbrook
