#pragma once
// Reads attribute text as a value of a property's type: text, numbers and booleans (invariant
// form), dates (yyyy-MM-dd), enumerations by name, and types for which the registry has a
// converter (colours, image sources). Reports failure instead of throwing.

#include <string_view>

#include "platform/runtime/Object.h"

namespace Kit {

class TypeRegistry;

class TextValueReader {
public:
    // Stores the value of text into value; false when text is no value of type.
    static bool Read(std::string_view text, const Runtime::Type& type, const TypeRegistry& registry,
                     Runtime::Object& value);
};

}  // namespace Kit
