#pragma once
// Checks an entry's text against a name-like pattern, ignoring letter case, with a time limit;
// publishes the verdict in IsValid and colours the entry's text by it.

#include <string>
#include <string_view>

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"
#include "platform/runtime/TimeSpan.h"

namespace Tallowbrook {

class RegexValidationBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(RegexValidationBehavior, Kit::Behavior<Kit::Entry>,
              "Tallowbrook.RegexValidationBehavior")

public:
    static const Kit::BindablePropertyKey& IsValidPropertyKey;
    static const Kit::BindableProperty& IsValidProperty;
    // A name: a letter, then letters, digits, spaces, dots, underscores or hyphens.
    static constexpr std::string_view Pattern = "^[a-z][a-z0-9 ._-]*$";

    // The verdict on the latest text; false until the first text change.
    bool IsValid() const;

private:
    void SetIsValid(bool value);

protected:
    void OnAttachedTo(Kit::Entry& entry) override;

private:
    void OnTextChanged(const Runtime::Object& sender, const Kit::TextChangedEventArgs& args);

protected:
    // The handler's match of text against Pattern, ignoring case, within matchTimeout. Throws
    // RegexMatchTimeoutException past the limit. Virtual so that a test can stand in a match
    // that runs away, which this pattern never does.
    virtual bool Match(const std::string& text, Runtime::TimeSpan matchTimeout) const;

protected:
    void OnDetachingFrom(Kit::Entry& entry) override;

public:
    RegexValidationBehavior() = default;
};

}  // namespace Tallowbrook
