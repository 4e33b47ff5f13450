#pragma once
// Checks that an entry's text is one 32-bit integer in the current culture and colours the
// entry's text by the verdict.

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"

namespace Tallowbrook {

class IntegerValidationBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(IntegerValidationBehavior, Kit::Behavior<Kit::Entry>,
              "Tallowbrook.IntegerValidationBehavior")

protected:
    void OnAttachedTo(Kit::Entry& entry) override;
    void OnDetachingFrom(Kit::Entry& entry) override;

private:
    void OnTextChanged(const Runtime::Object& sender, const Kit::TextChangedEventArgs& args);

public:
    IntegerValidationBehavior() = default;
};

}  // namespace Tallowbrook
