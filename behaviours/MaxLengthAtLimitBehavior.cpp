/*
 * Cuts an entry's text to MaxLength UTF-16 units on every text change. MaxLength is a bindable
 * property, read fresh on each change. Only a text at or over the limit is written back.
 */
#include "behaviours/MaxLengthAtLimitBehavior.h"

#include <string>

#include "behaviours/BehaviourSupport.h"
#include "platform/runtime/Utf16.h"

namespace Tallowbrook {
namespace {

using TextChangedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>;

}  // namespace

// Defaults to 0 and binds one way, so a layout can bind a limit into the behaviour; with 0, any
// non-null text is cut to nothing.
const Kit::BindableProperty& MaxLengthAtLimitBehavior::MaxLengthProperty =
    Kit::BindableProperty::Create(
        std::string(MaxLengthPropertyName), Runtime::TypeOf<std::int32_t>(), ClassType(),
        std::int32_t{0}, Kit::BindingMode::OneWay, nullptr, nullptr, nullptr, nullptr, nullptr);

std::int32_t MaxLengthAtLimitBehavior::MaxLength() const {
    return GetValue(MaxLengthProperty).Unbox<std::int32_t>();
}

void MaxLengthAtLimitBehavior::SetMaxLength(std::int32_t value) {
    SetValue(MaxLengthProperty, value);
}

void MaxLengthAtLimitBehavior::OnAttachedTo(Kit::Entry& entry) {
    entry.TextChanged.Add(TextChangedHandler::Bind<&MaxLengthAtLimitBehavior::OnTextChanged>(this));
}

void MaxLengthAtLimitBehavior::OnDetachingFrom(Kit::Entry& entry) {
    entry.TextChanged.Remove(
        TextChangedHandler::Bind<&MaxLengthAtLimitBehavior::OnTextChanged>(this));
}

void MaxLengthAtLimitBehavior::OnTextChanged(const Runtime::Object& sender,
                                             const Kit::TextChangedEventArgs& args) {
    // A text set to null has no length to limit: nothing happens.
    if (!args.NewTextValue) {
        return;
    }
    const std::string& text = *args.NewTextValue;
    // Counted in UTF-16 units, not bytes: a character outside the basic plane counts as 2.
    const std::size_t units = Runtime::Utf16::Length(text);
    // A negative MaxLength keeps 0 units.
    const std::size_t kept = UnitsKept(MaxLength());
    // Only a text shorter than the limit is left alone. With MaxLength 5, "hello!" (6 units)
    // becomes "hello", and "hello" (5 units) is still written back, unchanged.
    if (units < kept) {
        return;
    }
    const auto entry = SenderAs<Kit::Entry>(sender);
    // One cut, whatever the size of a paste; a character of two units is never split.
    entry->SetText(std::string(Runtime::Utf16::Prefix(text, kept)));
}

}  // namespace Tallowbrook
