/*
 * Publishes the text of the picker's chosen item through a read-only, OneWayToSource property.
 * Attaching subscribes to SelectedIndexChanged and detaching removes the same handler. Each change
 * reads the index and items from the sender and publishes either an item's text or null.
 */
#include "behaviours/PickerSelectionBehavior.h"

#include "behaviours/BehaviourSupport.h"

namespace Tallowbrook {
namespace {

using SelectedIndexChangedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::EventArgs&>;

}  // namespace

// Text-typed with a null default, so SelectedText is null until the first selection change. Only
// this class can set it, through the key.
const Kit::BindablePropertyKey& PickerSelectionBehavior::SelectedTextPropertyKey =
    Kit::BindableProperty::CreateReadOnly("SelectedText", Runtime::TypeOf<std::string>(),
                                          ClassType(), nullptr, Kit::BindingMode::OneWayToSource,
                                          nullptr, nullptr, nullptr, nullptr, nullptr);
const Kit::BindableProperty& PickerSelectionBehavior::SelectedTextProperty =
    SelectedTextPropertyKey.BindableProperty();

std::optional<std::string> PickerSelectionBehavior::SelectedText() const {
    return GetValue(SelectedTextProperty).AsText();
}

// Writes through the key; the value is moved into the property.
void PickerSelectionBehavior::SetSelectedText(std::optional<std::string> value) {
    SetValue(SelectedTextPropertyKey, std::move(value));
}

void PickerSelectionBehavior::OnAttachedTo(Kit::Picker& picker) {
    picker.SelectedIndexChanged.Add(
        SelectedIndexChangedHandler::Bind<&PickerSelectionBehavior::OnSelectedIndexChanged>(this));
}

void PickerSelectionBehavior::OnDetachingFrom(Kit::Picker& picker) {
    picker.SelectedIndexChanged.Remove(
        SelectedIndexChangedHandler::Bind<&PickerSelectionBehavior::OnSelectedIndexChanged>(this));
}

void PickerSelectionBehavior::OnSelectedIndexChanged(const Runtime::Object& sender,
                                                     const Kit::EventArgs& /*args*/) {
    // The index and items are read from the picker at this moment, never from the event.
    const auto picker = SenderAs<Kit::Picker>(sender);
    // Index 0 (the first item) and -1 (no choice) both publish null.
    if (picker->SelectedIndex() <= 0) {
        SetSelectedText(std::nullopt);
        return;
    }
    // An index past the last item publishes null instead of reading out of range: with 3 items,
    // index 3 is over 3 - 1 = 2.
    if (picker->SelectedIndex() > picker->Items().Count() - 1) {
        SetSelectedText(std::nullopt);
        return;
    }
    // For items "Pick", "Red" and "Blue" at index 2, this publishes "Blue".
    SetSelectedText(picker->Items().At(picker->SelectedIndex()));
}

}  // namespace Tallowbrook
