#pragma once
// Checks that an entry's text is one floating-point number in the current culture; publishes the
// verdict in IsValid and colours the entry's text by it.

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"

namespace Tallowbrook {

class NumberValidationBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(NumberValidationBehavior, Kit::Behavior<Kit::Entry>,
              "Tallowbrook.NumberValidationBehavior")

public:
    static const Kit::BindablePropertyKey& IsValidPropertyKey;
    static const Kit::BindableProperty& IsValidProperty;

    // The verdict on the latest text; false until the first text change.
    bool IsValid() const;

private:
    void SetIsValid(bool value);

protected:
    void OnAttachedTo(Kit::Entry& entry) override;

private:
    void OnTextChanged(const Runtime::Object& sender, const Kit::TextChangedEventArgs& args);

protected:
    void OnDetachingFrom(Kit::Entry& entry) override;

public:
    NumberValidationBehavior() = default;
};

}  // namespace Tallowbrook
