#pragma once
// Colours a date picker's text by whether the picked date lies 1 to 100 days of the year after
// today (local time), read at each selection.

#include "platform/kit/Behavior.h"
#include "platform/kit/DatePicker.h"

namespace Tallowbrook {

class DateRangeValidationBehavior : public Kit::Behavior<Kit::DatePicker> {
    TB_OBJECT(DateRangeValidationBehavior, Kit::Behavior<Kit::DatePicker>,
              "Tallowbrook.DateRangeValidationBehavior")

protected:
    void OnAttachedTo(Kit::DatePicker& datePicker) override;
    void OnDetachingFrom(Kit::DatePicker& datePicker) override;

private:
    void OnDateSelected(const Runtime::Object& sender, const Kit::DateChangedEventArgs& args);

public:
    DateRangeValidationBehavior() = default;
};

}  // namespace Tallowbrook
