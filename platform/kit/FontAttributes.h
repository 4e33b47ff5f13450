#pragma once
// Bold and italic, alone or together (as flags), or neither.

#include "platform/runtime/ObjectBase.h"

namespace Kit {

enum class FontAttributes { None = 0, Bold = 1, Italic = 2 };

inline const Runtime::Type& EnumTypeOf(FontAttributes) {
    static const Runtime::Type type{
        "FontAttributes", &Runtime::ObjectBase::ClassType(), true, {"None", "Bold", "Italic"}};
    return type;
}

}  // namespace Kit
