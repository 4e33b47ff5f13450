/*
 * Keeps a process-wide pointer to the most recently constructed application, cleared by its
 * destructor only while it is still that one, and stores the main page as a bindable property
 * whose page is the application's only logical child.
 */
#include "platform/kit/Application.h"

namespace Kit {
namespace {

Application* current = nullptr;

}  // namespace

const BindableProperty& Application::MainPageProperty =
    BindableProperty::Create("MainPage", Page::ClassType(), Application::ClassType(), nullptr,
                             BindingMode::OneWay, nullptr, &Element::OnChildPropertyChanged);

Application::Application() : navigation_(*this) {
    current = this;
}

Application::~Application() {
    if (current == this) {
        current = nullptr;
    }
}

Application* Application::Current() {
    return current;
}

std::shared_ptr<Page> Application::MainPage() const {
    return GetValue(MainPageProperty).As<Page>();
}
void Application::SetMainPage(std::shared_ptr<Page> value) {
    SetValue(MainPageProperty, std::move(value));
}

std::vector<std::shared_ptr<Element>> Application::LogicalChildren() const {
    // An unset or null main page gives no children, never a list holding null.
    if (auto page = MainPage()) {
        return {page};
    }
    return {};
}

}  // namespace Kit
