#pragma once
// What the behaviours share: the registration names that two classes use alike, the conversion of
// an event's sender to the control a handler works on, and how a length limit is read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/runtime/Object.h"

namespace Tallowbrook {

// Registration names, one text per meaning across classes.
inline constexpr std::string_view IsValidPropertyName = "IsValid";
inline constexpr std::string_view MaxLengthPropertyName = "MaxLength";

// The sender as a control of class T. Throws InvalidCastException for a sender of another class
// and NullReferenceException for a null sender.
template <class T>
std::shared_ptr<T> SenderAs(const Runtime::Object& sender) {
    std::shared_ptr<T> control = sender.As<T>();
    if (!control) {
        throw Runtime::NullReferenceException();
    }
    return control;
}

// The number of UTF-16 units that a MaxLength keeps. A negative MaxLength keeps nothing, as 0
// does: the cut needs a length of 0 or more.
inline std::size_t UnitsKept(std::int32_t maxLength) {
    return static_cast<std::size_t>(std::max<std::int32_t>(maxLength, 0));
}

}  // namespace Tallowbrook
