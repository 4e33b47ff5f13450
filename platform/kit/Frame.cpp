/*
 * Adds a border color, starting as Color::Default(), to a content view; its content and parenting
 * come from ContentView.
 */
#include "platform/kit/Frame.h"

namespace Kit {

const BindableProperty& Frame::BorderColorProperty =
    BindableProperty::Create("BorderColor", Runtime::TypeOf<Runtime::Color>(), Frame::ClassType(),
                             Runtime::Color::Default());

Runtime::Color Frame::BorderColor() const {
    return GetValue(BorderColorProperty).Unbox<Runtime::Color>();
}
void Frame::SetBorderColor(Runtime::Color value) {
    SetValue(BorderColorProperty, value);
}

}  // namespace Kit
