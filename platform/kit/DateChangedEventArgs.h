#pragma once
// The arguments of a date picker's change of date.

#include "platform/kit/EventArgs.h"
#include "platform/runtime/DateTime.h"

namespace Kit {

class DateChangedEventArgs : public EventArgs {
public:
    DateChangedEventArgs(Runtime::DateTime oldDate, Runtime::DateTime newDate)
        : OldDate(oldDate), NewDate(newDate) {}

    Runtime::DateTime OldDate;
    Runtime::DateTime NewDate;
};

}  // namespace Kit
