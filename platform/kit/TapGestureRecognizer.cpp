/*
 * Stores the number of taps required as a bindable property, defaulting to 1. A tap reported for a
 * view becomes a Tapped event with that view as the sender.
 */
#include "platform/kit/TapGestureRecognizer.h"

#include "platform/kit/View.h"

namespace Kit {

const BindableProperty& TapGestureRecognizer::NumberOfTapsRequiredProperty =
    BindableProperty::Create("NumberOfTapsRequired", Runtime::TypeOf<std::int32_t>(),
                             TapGestureRecognizer::ClassType(), 1);

int TapGestureRecognizer::NumberOfTapsRequired() const {
    return GetValue(NumberOfTapsRequiredProperty).Unbox<std::int32_t>();
}

void TapGestureRecognizer::SetNumberOfTapsRequired(int value) {
    SetValue(NumberOfTapsRequiredProperty, value);
}

void TapGestureRecognizer::SendTapped(View& view) {
    // Tapped is raised on every call. NumberOfTapsRequired is not consulted here.
    Tapped.Invoke(view.AsObject(), EventArgs{});
}

}  // namespace Kit
