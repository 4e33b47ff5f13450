#pragma once
// Publishes the text of the item chosen in a picker in SelectedText; the first item, like no
// choice, counts as no real choice and publishes null.

#include <optional>
#include <string>

#include "platform/kit/Behavior.h"
#include "platform/kit/Picker.h"

namespace Tallowbrook {

class PickerSelectionBehavior : public Kit::Behavior<Kit::Picker> {
    TB_OBJECT(PickerSelectionBehavior, Kit::Behavior<Kit::Picker>,
              "Tallowbrook.PickerSelectionBehavior")

public:
    static const Kit::BindablePropertyKey& SelectedTextPropertyKey;
    static const Kit::BindableProperty& SelectedTextProperty;

    // The chosen item's text; null until the selection first changes after attaching.
    std::optional<std::string> SelectedText() const;

private:
    void SetSelectedText(std::optional<std::string> value);

public:
    PickerSelectionBehavior() = default;

protected:
    void OnAttachedTo(Kit::Picker& picker) override;
    void OnDetachingFrom(Kit::Picker& picker) override;

private:
    void OnSelectedIndexChanged(const Runtime::Object& sender, const Kit::EventArgs& args);
};

}  // namespace Tallowbrook
