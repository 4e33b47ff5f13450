#pragma once
// The text colour that the checking behaviours give invalid input, and their colour rule.

#include "platform/kit/Colors.h"
#include "platform/runtime/Color.h"

namespace Tallowbrook {

class InvalidInputColor {
public:
    // Crimson reads as an error yet stays legible as text on a light page.
    static constexpr Runtime::Color Value = Kit::Colors::Crimson;

    // The colour rule: the kit's default colour for valid input, Value for invalid input.
    static constexpr Runtime::Color TextColorFor(bool isValid) {
        return isValid ? Kit::Colors::Default : Value;
    }
};

}  // namespace Tallowbrook
