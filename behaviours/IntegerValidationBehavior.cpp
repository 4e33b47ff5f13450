/*
 * Colours an entry's text by whether each new text parses as a 32-bit integer. Attaching
 * subscribes the handler to the entry's TextChanged and detaching removes it. The handler parses,
 * casts the sender, then applies the shared colour rule.
 */
#include "behaviours/IntegerValidationBehavior.h"

#include <cstdint>

#include "behaviours/BehaviourSupport.h"
#include "behaviours/InvalidInputColor.h"
#include "platform/runtime/Int32.h"

namespace Tallowbrook {
namespace {

using TextChangedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>;

}  // namespace

void IntegerValidationBehavior::OnAttachedTo(Kit::Entry& entry) {
    entry.TextChanged.Add(
        TextChangedHandler::Bind<&IntegerValidationBehavior::OnTextChanged>(this));
}

void IntegerValidationBehavior::OnDetachingFrom(Kit::Entry& entry) {
    // Builds the same member-and-instance binding that OnAttachedTo added, so this subscription is
    // the one removed.
    entry.TextChanged.Remove(
        TextChangedHandler::Bind<&IntegerValidationBehavior::OnTextChanged>(this));
}

void IntegerValidationBehavior::OnTextChanged(const Runtime::Object& sender,
                                              const Kit::TextChangedEventArgs& args) {
    std::int32_t number = 0;  // only whether the text parses matters
    const bool isValid = Runtime::Int32::TryParse(args.NewTextValue, number);
    // The cast comes after the parse; a sender that is not an Entry throws here, before any colour
    // is set.
    const auto entry = SenderAs<Kit::Entry>(sender);
    entry->SetTextColor(InvalidInputColor::TextColorFor(isValid));
}

}  // namespace Tallowbrook
