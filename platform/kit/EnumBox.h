#pragma once
// Boxing of the kit's enumerations. Each enumeration E declares `const Runtime::Type&
// EnumTypeOf(E)` beside itself, naming its values in order, so that layouts can name them.

#include <cstdint>

#include "platform/runtime/Object.h"

namespace Kit {

template <class E>
Runtime::Object BoxEnum(E value) {
    return Runtime::EnumValue{&EnumTypeOf(value), static_cast<std::int32_t>(value)};
}

// Throws NullReferenceException for null and InvalidCastException for any other value than an E.
template <class E>
E UnboxEnum(const Runtime::Object& value) {
    const auto& boxed = value.Unbox<Runtime::EnumValue>();
    const Runtime::Type& type = EnumTypeOf(E{});
    if (boxed.EnumType != &type) {
        throw Runtime::InvalidCastException("Unable to cast object of type '" +
                                            boxed.EnumType->Name() + "' to type '" + type.Name() +
                                            "'.");
    }
    return static_cast<E>(boxed.Value);
}

}  // namespace Kit
