/*
 * Declares Picker's bindable properties and keeps SelectedIndex and SelectedItem in step through
 * their change callbacks. A new index writes the matching item, and a new item writes its index
 * back.
 */
#include "platform/kit/Picker.h"

#include <algorithm>

namespace Kit {

const BindableProperty& Picker::TitleProperty =
    BindableProperty::Create("Title", Runtime::TypeOf<std::string>(), Picker::ClassType(), nullptr);
// Defaults to -1, nothing chosen; CoerceSelectedIndex is its coercion callback.
const BindableProperty& Picker::SelectedIndexProperty = BindableProperty::Create(
    "SelectedIndex", Runtime::TypeOf<std::int32_t>(), Picker::ClassType(), -1, BindingMode::TwoWay,
    nullptr, &Picker::OnSelectedIndexChanged, nullptr, &Picker::CoerceSelectedIndex);
const BindableProperty& Picker::SelectedItemProperty =
    BindableProperty::Create("SelectedItem", Runtime::ObjectBase::ClassType(), Picker::ClassType(),
                             nullptr, BindingMode::TwoWay, nullptr, &Picker::OnSelectedItemChanged);
const BindableProperty& Picker::TextColorProperty = BindableProperty::Create(
    "TextColor", Runtime::TypeOf<Runtime::Color>(), Picker::ClassType(), Runtime::Color::Default());

std::optional<std::string> Picker::Title() const {
    return GetValue(TitleProperty).AsText();
}
void Picker::SetTitle(std::optional<std::string> value) {
    SetValue(TitleProperty, std::move(value));
}
int Picker::SelectedIndex() const {
    return GetValue(SelectedIndexProperty).Unbox<std::int32_t>();
}
void Picker::SetSelectedIndex(int value) {
    SetValue(SelectedIndexProperty, value);
}
Runtime::Object Picker::SelectedItem() const {
    return GetValue(SelectedItemProperty);
}
void Picker::SetSelectedItem(Runtime::Object value) {
    SetValue(SelectedItemProperty, std::move(value));
}
Runtime::Color Picker::TextColor() const {
    return GetValue(TextColorProperty).Unbox<Runtime::Color>();
}
void Picker::SetTextColor(Runtime::Color value) {
    SetValue(TextColorProperty, value);
}

Runtime::Object Picker::CoerceSelectedIndex(BindableObject& bindable,
                                            const Runtime::Object& value) {
    const auto& picker = static_cast<const Picker&>(bindable);
    // With 3 items, a write of 7 becomes 2 and a write of -5 becomes -1. With no items both bounds
    // are -1, so every write becomes -1.
    return std::clamp(value.Unbox<std::int32_t>(), -1, picker.items_.Count() - 1);
}

void Picker::OnSelectedIndexChanged(BindableObject& bindable, const Runtime::Object&,
                                    const Runtime::Object& newValue) {
    auto& picker = static_cast<Picker&>(bindable);
    const int index = newValue.Unbox<std::int32_t>();
    // The item is read from items_ at the new index. An index outside the items writes a null
    // SelectedItem.
    picker.SetSelectedItem(index >= 0 && index < picker.items_.Count()
                               ? Runtime::Object(picker.items_.At(index))
                               : Runtime::Object());
    // The arguments are built only when the event has handlers.
    if (picker.SelectedIndexChanged.Count() != 0) {
        picker.SelectedIndexChanged.Invoke(picker.AsObject(), EventArgs{});
    }
}

void Picker::OnSelectedItemChanged(BindableObject& bindable, const Runtime::Object&,
                                   const Runtime::Object& newValue) {
    auto& picker = static_cast<Picker&>(bindable);
    // Only a text is looked up among the items. Any other value, null included, gives -1 and so
    // chooses nothing.
    const int index =
        newValue.Is<std::string>() ? picker.items_.IndexOf(newValue.Unbox<std::string>()) : -1;
    // This writes back into SelectedIndex, whose callback in turn sets SelectedItem from the items
    // at that index.
    picker.SetSelectedIndex(index);
}

}  // namespace Kit
