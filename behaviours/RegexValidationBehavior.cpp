/*
 * Checks an attached entry's text against Pattern on every change, with a 250 ms limit on the
 * match, stores the verdict in the read-only IsValid property and recolours the entry by it.
 * OnAttachedTo and OnDetachingFrom add and remove a delegate bound the same way to OnTextChanged,
 * so removal finds the one that was added. OnTextChanged calls the virtual Match, then SetIsValid,
 * then reads IsValid back to choose the colour.
 */
#include "behaviours/RegexValidationBehavior.h"

#include <string>

#include "behaviours/BehaviourSupport.h"
#include "behaviours/InvalidInputColor.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Regex.h"

namespace Tallowbrook {
namespace {

using TextChangedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>;

}  // namespace

// Read-only: only code holding this key, here SetIsValid, can write the value, which starts false.
// OneWayToSource lets a binding carry the verdict out of the behaviour to its source.
const Kit::BindablePropertyKey& RegexValidationBehavior::IsValidPropertyKey =
    Kit::BindableProperty::CreateReadOnly(std::string(IsValidPropertyName), Runtime::TypeOf<bool>(),
                                          ClassType(), false, Kit::BindingMode::OneWayToSource,
                                          nullptr, nullptr, nullptr, nullptr, nullptr);
const Kit::BindableProperty& RegexValidationBehavior::IsValidProperty =
    IsValidPropertyKey.BindableProperty();

bool RegexValidationBehavior::IsValid() const {
    return GetValue(IsValidProperty).Unbox<bool>();
}

void RegexValidationBehavior::SetIsValid(bool value) {
    SetValue(IsValidPropertyKey, value);
}

void RegexValidationBehavior::OnAttachedTo(Kit::Entry& entry) {
    entry.TextChanged.Add(TextChangedHandler::Bind<&RegexValidationBehavior::OnTextChanged>(this));
}

void RegexValidationBehavior::OnTextChanged(const Runtime::Object& sender,
                                            const Kit::TextChangedEventArgs& args) {
    const Runtime::TimeSpan matchTimeout = Runtime::TimeSpan::FromMilliseconds(250.0);
    // A null text and a match past its limit give no verdict: IsValid and the colour keep their
    // earlier values. Both are absorbed here, with one diagnostic line, so that a keystroke
    // never ends the program.
    if (!args.NewTextValue) {
        Runtime::Debug::WriteLine("RegexValidationBehavior: no verdict for a null text");
        return;
    }
    bool isMatch = false;
    try {
        isMatch = Match(*args.NewTextValue, matchTimeout);
    } catch (const Runtime::RegexMatchTimeoutException&) {
        Runtime::Debug::WriteLine(
            "RegexValidationBehavior: no verdict, the match ran past its time limit");
        return;
    }
    SetIsValid(isMatch);
    // The sender is the entry that raised TextChanged. The colour comes from IsValid() read back,
    // so it matches what the property now holds.
    const auto entry = SenderAs<Kit::Entry>(sender);
    entry->SetTextColor(InvalidInputColor::TextColorFor(IsValid()));
}

bool RegexValidationBehavior::Match(const std::string& text, Runtime::TimeSpan matchTimeout) const {
    // IgnoreCase lets the lower-case classes in Pattern accept capitals: "Alice" matches, while
    // "1alice" fails because the first character must be a letter.
    return Runtime::Regex::IsMatch(text, Pattern, Runtime::RegexOptions::IgnoreCase, matchTimeout);
}

void RegexValidationBehavior::OnDetachingFrom(Kit::Entry& entry) {
    entry.TextChanged.Remove(
        TextChangedHandler::Bind<&RegexValidationBehavior::OnTextChanged>(this));
}

}  // namespace Tallowbrook
