/*
 * Defines BoxView's one bindable property, Color, and its accessors, which go through the
 * inherited GetValue and SetValue.
 */
#include "platform/kit/BoxView.h"

namespace Kit {

const BindableProperty& BoxView::ColorProperty = BindableProperty::Create(
    "Color", Runtime::TypeOf<Runtime::Color>(), BoxView::ClassType(), Runtime::Color::Default());

Runtime::Color BoxView::Color() const {
    return GetValue(ColorProperty).Unbox<Runtime::Color>();
}
void BoxView::SetColor(Runtime::Color value) {
    SetValue(ColorProperty, value);
}

}  // namespace Kit
