#pragma once
// How an image fills the space it is given.

#include "platform/runtime/ObjectBase.h"

namespace Kit {

enum class Aspect { AspectFit, AspectFill, Fill };

inline const Runtime::Type& EnumTypeOf(Aspect) {
    static const Runtime::Type type{
        "Aspect", &Runtime::ObjectBase::ClassType(), true, {"AspectFit", "AspectFill", "Fill"}};
    return type;
}

}  // namespace Kit
