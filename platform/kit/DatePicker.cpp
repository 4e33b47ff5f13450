/*
 * Holds a picker's date, its limits, format and color in bindable properties. Every date being set
 * passes CoerceDate, which drops the time of day and clamps it between the limits. A real change
 * then reaches OnDateChanged, which raises DateSelected with the old and new dates.
 */
#include "platform/kit/DatePicker.h"

namespace Kit {

// TwoWay so that a bound source follows the user's choice; Today supplies each picker's default,
// and CoerceDate adjusts values on their way in.
const BindableProperty& DatePicker::DateProperty = BindableProperty::Create(
    "Date", Runtime::TypeOf<Runtime::DateTime>(), DatePicker::ClassType(), Runtime::DateTime(),
    BindingMode::TwoWay, nullptr, &DatePicker::OnDateChanged, nullptr, &DatePicker::CoerceDate,
    &DatePicker::Today);
// CoerceDate reads this limit and MaximumDate each time a date is set.
const BindableProperty& DatePicker::MinimumDateProperty =
    BindableProperty::Create("MinimumDate", Runtime::TypeOf<Runtime::DateTime>(),
                             DatePicker::ClassType(), Runtime::DateTime(1900, 1, 1));
const BindableProperty& DatePicker::MaximumDateProperty =
    BindableProperty::Create("MaximumDate", Runtime::TypeOf<Runtime::DateTime>(),
                             DatePicker::ClassType(), Runtime::DateTime(2100, 12, 31));
const BindableProperty& DatePicker::FormatProperty = BindableProperty::Create(
    "Format", Runtime::TypeOf<std::string>(), DatePicker::ClassType(), "d");
const BindableProperty& DatePicker::TextColorProperty =
    BindableProperty::Create("TextColor", Runtime::TypeOf<Runtime::Color>(),
                             DatePicker::ClassType(), Runtime::Color::Default());

Runtime::DateTime DatePicker::Date() const {
    return GetValue(DateProperty).Unbox<Runtime::DateTime>();
}
void DatePicker::SetDate(Runtime::DateTime value) {
    SetValue(DateProperty, value);
}
Runtime::DateTime DatePicker::MinimumDate() const {
    return GetValue(MinimumDateProperty).Unbox<Runtime::DateTime>();
}
void DatePicker::SetMinimumDate(Runtime::DateTime value) {
    SetValue(MinimumDateProperty, value);
}
Runtime::DateTime DatePicker::MaximumDate() const {
    return GetValue(MaximumDateProperty).Unbox<Runtime::DateTime>();
}
void DatePicker::SetMaximumDate(Runtime::DateTime value) {
    SetValue(MaximumDateProperty, value);
}
std::optional<std::string> DatePicker::Format() const {
    return GetValue(FormatProperty).AsText();
}
void DatePicker::SetFormat(std::optional<std::string> value) {
    SetValue(FormatProperty, std::move(value));
}
Runtime::Color DatePicker::TextColor() const {
    return GetValue(TextColorProperty).Unbox<Runtime::Color>();
}
void DatePicker::SetTextColor(Runtime::Color value) {
    SetValue(TextColorProperty, value);
}

// Today's date without its time of day, computed when a picker needs its default rather than once
// for all pickers.
Runtime::Object DatePicker::Today(BindableObject&) {
    return Runtime::DateTime::Now().Date();
}

// Maximum is checked before minimum, so when MinimumDate lies after MaximumDate the minimum wins.
// Example: a value past MaximumDate at 10:30 first becomes that day at midnight, then MaximumDate
// itself.
Runtime::Object DatePicker::CoerceDate(BindableObject& bindable, const Runtime::Object& value) {
    const auto& picker = static_cast<const DatePicker&>(bindable);
    Runtime::DateTime date = value.Unbox<Runtime::DateTime>().Date();
    if (date > picker.MaximumDate()) {
        date = picker.MaximumDate();
    }
    if (date < picker.MinimumDate()) {
        date = picker.MinimumDate();
    }
    return date;
}

void DatePicker::OnDateChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                               const Runtime::Object& newValue) {
    auto& picker = static_cast<DatePicker&>(bindable);
    // Without handlers the event arguments are never built and the values never unboxed.
    if (picker.DateSelected.Count() == 0) {
        return;
    }
    // The sender is the picker itself, boxed as a runtime object.
    picker.DateSelected.Invoke(picker.AsObject(),
                               DateChangedEventArgs(oldValue.Unbox<Runtime::DateTime>(),
                                                    newValue.Unbox<Runtime::DateTime>()));
}

}  // namespace Kit
