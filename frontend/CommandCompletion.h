// What Tab offers at the prompt: the command names for the first word, and for a command that
// names a control, the targets of the page on top. Never file names.
#pragma once

#include <string_view>

#include "frontend/LineEditor.h"
#include "platform/kit/Element.h"

namespace Frontend {

// The candidates for the word that ends before (the line up to the cursor). page is the page on
// top, or null when none is shown. A tap's target is the rest of the line and may hold blanks;
// the other commands' targets are one word.
Completion CompleteCommand(std::string_view before, const Kit::Element* page);

}  // namespace Frontend
