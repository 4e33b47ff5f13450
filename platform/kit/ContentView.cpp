/*
 * Keeps a view's single inner view in the Content bindable property and reports it as the only
 * logical child, or none when no content is set.
 */
#include "platform/kit/ContentView.h"

namespace Kit {

// The changed callback moves parenthood: the replaced view loses its parent and the new view gets
// this content view.
const BindableProperty& ContentView::ContentProperty =
    BindableProperty::Create("Content", View::ClassType(), ContentView::ClassType(), nullptr,
                             BindingMode::OneWay, nullptr, &Element::OnChildPropertyChanged);

std::shared_ptr<View> ContentView::Content() const {
    return GetValue(ContentProperty).As<View>();
}
void ContentView::SetContent(std::shared_ptr<View> value) {
    SetValue(ContentProperty, std::move(value));
}

std::vector<std::shared_ptr<Element>> ContentView::LogicalChildren() const {
    if (auto content = Content()) {
        return {content};
    }
    return {};
}

}  // namespace Kit
