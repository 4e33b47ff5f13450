#pragma once
// A screen. Every page of an application shares the application's navigation.

#include "platform/kit/INavigation.h"
#include "platform/kit/VisualElement.h"

namespace Kit {

class Page : public VisualElement {
    TB_OBJECT(Page, VisualElement, "Page")

public:
    static const BindableProperty& TitleProperty;

    Page() = default;

    std::optional<std::string> Title() const;
    void SetTitle(std::optional<std::string> value);

    // The navigation of the current application. Throws InvalidOperationException when there is
    // no application.
    INavigation& Navigation() const;
};

}  // namespace Kit
