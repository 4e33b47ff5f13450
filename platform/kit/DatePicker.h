#pragma once
// A view for choosing a date between a minimum and a maximum. DateSelected follows every real
// change of Date.

#include "platform/kit/DateChangedEventArgs.h"
#include "platform/kit/View.h"

namespace Kit {

class DatePicker : public View {
    TB_OBJECT(DatePicker, View, "DatePicker")

public:
    static const BindableProperty& DateProperty;
    static const BindableProperty& MinimumDateProperty;
    static const BindableProperty& MaximumDateProperty;
    static const BindableProperty& FormatProperty;
    static const BindableProperty& TextColorProperty;

    DatePicker() = default;

    // Today until set. A date is stored without its time of day and held between MinimumDate and
    // MaximumDate.
    Runtime::DateTime Date() const;
    // Raises DateSelected, with this picker as the sender, when the stored date changes.
    void SetDate(Runtime::DateTime value);
    Runtime::DateTime MinimumDate() const;
    void SetMinimumDate(Runtime::DateTime value);
    Runtime::DateTime MaximumDate() const;
    void SetMaximumDate(Runtime::DateTime value);
    std::optional<std::string> Format() const;
    void SetFormat(std::optional<std::string> value);
    Runtime::Color TextColor() const;
    void SetTextColor(Runtime::Color value);

    Runtime::Event<const Runtime::Object&, const DateChangedEventArgs&> DateSelected;

private:
    static Runtime::Object Today(BindableObject& bindable);
    static Runtime::Object CoerceDate(BindableObject& bindable, const Runtime::Object& value);
    static void OnDateChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                              const Runtime::Object& newValue);
};

}  // namespace Kit
