#pragma once
// The direction in which a stack layout places its children.

#include "platform/runtime/ObjectBase.h"

namespace Kit {

enum class StackOrientation { Vertical, Horizontal };

inline const Runtime::Type& EnumTypeOf(StackOrientation) {
    static const Runtime::Type type{
        "StackOrientation", &Runtime::ObjectBase::ClassType(), true, {"Vertical", "Horizontal"}};
    return type;
}

}  // namespace Kit
