#include "behaviours/PatternValidationBehavior.h"

#include "behaviours/BehaviourSupport.h"
#include "behaviours/InvalidInputColor.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Regex.h"

namespace Tallowbrook {
namespace {

using TextChangedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>;

}  // namespace

void PatternValidationBehavior::OnAttachedTo(Kit::Entry& entry) {
    entry.TextChanged.Add(
        TextChangedHandler::Bind<&PatternValidationBehavior::OnTextChanged>(this));
}

void PatternValidationBehavior::OnTextChanged(const Runtime::Object& sender,
                                              const Kit::TextChangedEventArgs& args) {
    // A null text gives no verdict and the colour stays; absorbed with one diagnostic line so
    // that a binding that clears the entry never ends the program.
    if (!args.NewTextValue) {
        Runtime::Debug::WriteLine("PatternValidationBehavior: no verdict for a null text");
        return;
    }
    const bool isValid = Runtime::Regex::IsMatch(*args.NewTextValue, Pattern);
    const auto entry = SenderAs<Kit::Entry>(sender);
    entry->SetTextColor(InvalidInputColor::TextColorFor(isValid));
}

void PatternValidationBehavior::OnDetachingFrom(Kit::Entry& entry) {
    entry.TextChanged.Remove(
        TextChangedHandler::Bind<&PatternValidationBehavior::OnTextChanged>(this));
}

}  // namespace Tallowbrook
