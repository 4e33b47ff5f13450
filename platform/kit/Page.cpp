/*
 * Stores a page's title in a bindable property. Navigation comes from whichever application is
 * current when Navigation() is called, not from one fixed when the page was made, so every page
 * shares it.
 */
#include "platform/kit/Page.h"

#include "platform/kit/Application.h"

namespace Kit {

const BindableProperty& Page::TitleProperty =
    BindableProperty::Create("Title", Runtime::TypeOf<std::string>(), Page::ClassType(), nullptr);

std::optional<std::string> Page::Title() const {
    return GetValue(TitleProperty).AsText();
}
void Page::SetTitle(std::optional<std::string> value) {
    SetValue(TitleProperty, std::move(value));
}

INavigation& Page::Navigation() const {
    Application* application = Application::Current();
    if (application == nullptr) {
        throw Runtime::InvalidOperationException(
            "A page can navigate only once an application exists.");
    }
    return application->Navigation();
}

}  // namespace Kit
