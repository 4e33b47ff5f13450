/*
 * Keeps an entry's text, colors and placeholder in bindable properties. Each real change of Text
 * reaches OnTextChanged, which raises TextChanged with the old and new text.
 */
#include "platform/kit/Entry.h"

namespace Kit {

// TwoWay so that a bound source receives what the user types; the text starts out null.
const BindableProperty& Entry::TextProperty =
    BindableProperty::Create("Text", Runtime::TypeOf<std::string>(), Entry::ClassType(), nullptr,
                             BindingMode::TwoWay, nullptr, &Entry::OnTextChanged);
// Both colors start as Color::Default().
const BindableProperty& Entry::TextColorProperty = BindableProperty::Create(
    "TextColor", Runtime::TypeOf<Runtime::Color>(), Entry::ClassType(), Runtime::Color::Default());
const BindableProperty& Entry::PlaceholderProperty = BindableProperty::Create(
    "Placeholder", Runtime::TypeOf<std::string>(), Entry::ClassType(), nullptr);
const BindableProperty& Entry::PlaceholderColorProperty =
    BindableProperty::Create("PlaceholderColor", Runtime::TypeOf<Runtime::Color>(),
                             Entry::ClassType(), Runtime::Color::Default());

std::optional<std::string> Entry::Text() const {
    return GetValue(TextProperty).AsText();
}
void Entry::SetText(std::optional<std::string> value) {
    SetValue(TextProperty, std::move(value));
}
Runtime::Color Entry::TextColor() const {
    return GetValue(TextColorProperty).Unbox<Runtime::Color>();
}
void Entry::SetTextColor(Runtime::Color value) {
    SetValue(TextColorProperty, value);
}
std::optional<std::string> Entry::Placeholder() const {
    return GetValue(PlaceholderProperty).AsText();
}
void Entry::SetPlaceholder(std::optional<std::string> value) {
    SetValue(PlaceholderProperty, std::move(value));
}
Runtime::Color Entry::PlaceholderColor() const {
    return GetValue(PlaceholderColorProperty).Unbox<Runtime::Color>();
}
void Entry::SetPlaceholderColor(Runtime::Color value) {
    SetValue(PlaceholderColorProperty, value);
}

void Entry::OnTextChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                          const Runtime::Object& newValue) {
    auto& entry = static_cast<Entry&>(bindable);
    // Skips building the arguments when nothing listens.
    if (entry.TextChanged.Count() == 0) {
        return;
    }
    // AsText gives an optional, so a null old or new text reaches handlers as an empty optional.
    entry.TextChanged.Invoke(entry.AsObject(),
                             TextChangedEventArgs(oldValue.AsText(), newValue.AsText()));
}

}  // namespace Kit
