/*
 * Keeps a page's single view in the Content bindable property and reports it as the page's only
 * logical child, or none when no content is set.
 */
#include "platform/kit/ContentPage.h"

namespace Kit {

// The changed callback moves parenthood: the replaced view loses its parent and the new view gets
// this page.
const BindableProperty& ContentPage::ContentProperty =
    BindableProperty::Create("Content", View::ClassType(), ContentPage::ClassType(), nullptr,
                             BindingMode::OneWay, nullptr, &Element::OnChildPropertyChanged);

std::shared_ptr<View> ContentPage::Content() const {
    return GetValue(ContentProperty).As<View>();
}
void ContentPage::SetContent(std::shared_ptr<View> value) {
    SetValue(ContentProperty, std::move(value));
}

std::vector<std::shared_ptr<Element>> ContentPage::LogicalChildren() const {
    if (auto content = Content()) {
        return {content};
    }
    return {};
}

}  // namespace Kit
