#pragma once
// Checks an entry's text against a code pattern in which letter case counts, and colours the
// entry's text by the verdict.

#include <string_view>

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"

namespace Tallowbrook {

class PatternValidationBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(PatternValidationBehavior, Kit::Behavior<Kit::Entry>,
              "Tallowbrook.PatternValidationBehavior")

public:
    // A code such as "AB1234": two capital letters, four digits. It has no nested repetition,
    // so its match needs no time limit.
    static constexpr std::string_view Pattern = "^[A-Z]{2}[0-9]{4}$";

protected:
    void OnAttachedTo(Kit::Entry& entry) override;

private:
    void OnTextChanged(const Runtime::Object& sender, const Kit::TextChangedEventArgs& args);

protected:
    void OnDetachingFrom(Kit::Entry& entry) override;

public:
    PatternValidationBehavior() = default;
};

}  // namespace Tallowbrook
