// What the front end says about one control: its kind and its value as one line of text,
// already safe for a terminal. Shared by `show` and `controls`.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/ObjectBase.h"

namespace Kit {
class View;
}

namespace Frontend {

// The last dot-separated segment of the object's run-time type name ("Tallowbrook.StartPage"
// gives "StartPage", "Entry" stays "Entry").
std::string ClassNameOf(const Runtime::ObjectBase& object);
std::string ClassNameOf(const Runtime::Type& type);

// "default" for the kit's default colour, the palette name when it has one, else "#AARRGGBB".
std::string ColourName(const Runtime::Color& color);

// "YYYY-MM-DD".
std::string DateText(const Runtime::DateTime& date);

// The control's value as shown after its kind and target: a label's or entry's text, a button
// as "[ Text ]", a picker's choice and items, a switch's state, a progress bar's bar and
// fraction, an image's resource and size. Loads images through the image service. Never
// throws for a control's state (null texts show as empty).
std::string ValueText(const Kit::View& view);

// Lines shown under a control, indented: a list view's rows. Empty for other controls.
std::vector<std::string> DetailLines(const Kit::View& view);

}  // namespace Frontend
