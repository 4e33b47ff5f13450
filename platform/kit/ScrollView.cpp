/*
 * Stores the scroll view's single content view in a bindable property and reports it as the only
 * logical child.
 */
#include "platform/kit/ScrollView.h"

namespace Kit {

const BindableProperty& ScrollView::ContentProperty =
    BindableProperty::Create("Content", View::ClassType(), ScrollView::ClassType(), nullptr,
                             BindingMode::OneWay, nullptr, &Element::OnChildPropertyChanged);

std::shared_ptr<View> ScrollView::Content() const {
    return GetValue(ContentProperty).As<View>();
}
void ScrollView::SetContent(std::shared_ptr<View> value) {
    SetValue(ContentProperty, std::move(value));
}

std::vector<std::shared_ptr<Element>> ScrollView::LogicalChildren() const {
    if (auto content = Content()) {
        // Without content the list is empty, rather than holding a null entry.
        return {content};
    }
    return {};
}

}  // namespace Kit
