#include "frontend/AppScreen.h"

#include "platform/kit/Application.h"

namespace Frontend {

// Both functions read the current application each time they are called, so their results reflect
// the state at that call.
std::vector<std::shared_ptr<Kit::Page>> PageStack() {
    std::vector<std::shared_ptr<Kit::Page>> pages;
    Kit::Application* application = Kit::Application::Current();
    if (application == nullptr) {
        return pages;
    }
    // A null main page is left out, so the list may begin with a modal page.
    if (auto mainPage = application->MainPage()) {
        pages.push_back(std::move(mainPage));
    }
    for (const auto& page : application->Navigation().ModalStack()) {
        pages.push_back(page);
    }
    return pages;
}

std::shared_ptr<Kit::Page> TopPage() {
    Kit::Application* application = Kit::Application::Current();
    if (application == nullptr) {
        return nullptr;
    }
    const auto& modal = application->Navigation().ModalStack();
    // With modal pages the last one is on top, even when there is no main page.
    return modal.empty() ? application->MainPage() : modal.back();
}

}  // namespace Frontend
