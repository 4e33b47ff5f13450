/*
 * Declares the switch's two-way IsToggled property and raises Toggled from its change callback.
 */
#include "platform/kit/Switch.h"

namespace Kit {

const BindableProperty& Switch::IsToggledProperty =
    BindableProperty::Create("IsToggled", Runtime::TypeOf<bool>(), Switch::ClassType(), false,
                             BindingMode::TwoWay, nullptr, &Switch::OnIsToggledChanged);

bool Switch::IsToggled() const {
    return GetValue(IsToggledProperty).Unbox<bool>();
}
void Switch::SetIsToggled(bool value) {
    SetValue(IsToggledProperty, value);
}

void Switch::OnIsToggledChanged(BindableObject& bindable, const Runtime::Object&,
                                const Runtime::Object& newValue) {
    auto& control = static_cast<Switch&>(bindable);
    // The arguments are built only when Toggled has handlers. They carry the new value handed to
    // the callback, not a fresh read of the property.
    if (control.Toggled.Count() != 0) {
        control.Toggled.Invoke(control.AsObject(), ToggledEventArgs(newValue.Unbox<bool>()));
    }
}

}  // namespace Kit
