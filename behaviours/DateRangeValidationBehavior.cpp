#include "behaviours/DateRangeValidationBehavior.h"

#include <cstdint>

#include "behaviours/BehaviourSupport.h"
#include "behaviours/InvalidInputColor.h"
#include "platform/runtime/DateTime.h"

namespace Tallowbrook {
namespace {

using DateSelectedHandler =
    Runtime::Delegate<const Runtime::Object&, const Kit::DateChangedEventArgs&>;

// The window component: the day of the year. Differences are counted within the calendar year,
// so a date in the next January counts as before today.
std::int32_t WindowComponent(const Runtime::DateTime& date) {
    return date.DayOfYear();
}

}  // namespace

void DateRangeValidationBehavior::OnAttachedTo(Kit::DatePicker& datePicker) {
    datePicker.DateSelected.Add(
        DateSelectedHandler::Bind<&DateRangeValidationBehavior::OnDateSelected>(this));
}

void DateRangeValidationBehavior::OnDetachingFrom(Kit::DatePicker& datePicker) {
    datePicker.DateSelected.Remove(
        DateSelectedHandler::Bind<&DateRangeValidationBehavior::OnDateSelected>(this));
}

void DateRangeValidationBehavior::OnDateSelected(const Runtime::Object& sender,
                                                 const Kit::DateChangedEventArgs& args) {
    const Runtime::DateTime picked = args.NewDate;
    const Runtime::DateTime now = Runtime::DateTime::Now();
    const std::int32_t difference = WindowComponent(picked) - WindowComponent(now);
    const bool isValid = difference > 0 && difference <= 100;
    const auto datePicker = SenderAs<Kit::DatePicker>(sender);
    datePicker->SetTextColor(InvalidInputColor::TextColorFor(isValid));
}

}  // namespace Tallowbrook
