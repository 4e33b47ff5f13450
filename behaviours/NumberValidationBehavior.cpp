/*
 * Checks each new entry text as a floating-point number, publishes the verdict in IsValid and
 * colours the text by it. The read-only property is created through a key, which only this class
 * uses to write. The attach and detach steps add and remove the same member-and-instance handler.
 */
#include "behaviours/NumberValidationBehavior.h"

#include <string>

#include "behaviours/BehaviourSupport.h"
#include "behaviours/InvalidInputColor.h"
#include "platform/runtime/Double.h"

namespace Tallowbrook {
namespace {

using TextChangedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>;

}  // namespace

// Read-only to other code: writes need this key. OneWayToSource sends each verdict out to a bound
// source. The default is false.
const Kit::BindablePropertyKey& NumberValidationBehavior::IsValidPropertyKey =
    Kit::BindableProperty::CreateReadOnly(std::string(IsValidPropertyName), Runtime::TypeOf<bool>(),
                                          ClassType(), false, Kit::BindingMode::OneWayToSource,
                                          nullptr, nullptr, nullptr, nullptr, nullptr);
// The public face of the key's property, for reading and for bindings in layouts.
const Kit::BindableProperty& NumberValidationBehavior::IsValidProperty =
    IsValidPropertyKey.BindableProperty();

bool NumberValidationBehavior::IsValid() const {
    return GetValue(IsValidProperty).Unbox<bool>();
}

// Writes through the key, since the public property alone cannot set a read-only value.
void NumberValidationBehavior::SetIsValid(bool value) {
    SetValue(IsValidPropertyKey, value);
}

void NumberValidationBehavior::OnAttachedTo(Kit::Entry& entry) {
    entry.TextChanged.Add(TextChangedHandler::Bind<&NumberValidationBehavior::OnTextChanged>(this));
}

void NumberValidationBehavior::OnTextChanged(const Runtime::Object& sender,
                                             const Kit::TextChangedEventArgs& args) {
    double number = 0;  // only whether the text parses matters
    // The verdict is stored before the sender is cast, so a bound source gets it even if the cast
    // then throws.
    SetIsValid(Runtime::Double::TryParse(args.NewTextValue, number));
    const auto entry = SenderAs<Kit::Entry>(sender);
    // The colour is read back from IsValid, so the colour and the published value always agree.
    entry->SetTextColor(InvalidInputColor::TextColorFor(IsValid()));
}

void NumberValidationBehavior::OnDetachingFrom(Kit::Entry& entry) {
    entry.TextChanged.Remove(
        TextChangedHandler::Bind<&NumberValidationBehavior::OnTextChanged>(this));
}

}  // namespace Tallowbrook
