/*
 * Defines Button's Text and TextColor bindable properties with their typed accessors, and raises
 * Clicked only while the button is enabled.
 */
#include "platform/kit/Button.h"

namespace Kit {

// The default is a null object, not an empty string.
const BindableProperty& Button::TextProperty =
    BindableProperty::Create("Text", Runtime::TypeOf<std::string>(), Button::ClassType(), nullptr);
const BindableProperty& Button::TextColorProperty = BindableProperty::Create(
    "TextColor", Runtime::TypeOf<Runtime::Color>(), Button::ClassType(), Runtime::Color::Default());

std::optional<std::string> Button::Text() const {
    return GetValue(TextProperty).AsText();
}
void Button::SetText(std::optional<std::string> value) {
    SetValue(TextProperty, std::move(value));
}
Runtime::Color Button::TextColor() const {
    return GetValue(TextColorProperty).Unbox<Runtime::Color>();
}
void Button::SetTextColor(Runtime::Color value) {
    SetValue(TextColorProperty, value);
}

void Button::SendClicked() {
    // A disabled button drops the press silently, and no handler runs.
    if (IsEnabled()) {
        Clicked.Invoke(AsObject(), EventArgs{});
    }
}

}  // namespace Kit
