// The commands that act on the page on top as a person would: tap, type, set, pick and date.
#pragma once

#include "frontend/Command.h"
#include "platform/kit/Element.h"

namespace Frontend {

// Carries out a tap, type, set, pick or date command on page. Throws CommandError, having
// changed nothing, when the target is unknown, hidden, disabled or of the wrong kind, or the
// argument does not fit it (an index past the items, a date outside the picker's range, text
// that is not UTF-8). Whatever the app's handlers throw passes through.
void Act(const Kit::Element& page, const Command& command);

}  // namespace Frontend
