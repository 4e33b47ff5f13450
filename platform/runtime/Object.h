#pragma once
// A value that passes through the kit untyped: null, a boxed primitive (bool, 32- and 64-bit
// integers, float, double, text, DateTime, Color, an enumeration value) or a shared reference to
// an ObjectBase. Null and the empty text are different values.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/runtime/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/ObjectBase.h"
#include "platform/runtime/Type.h"

namespace Runtime {

struct EnumValue {
    const Type* EnumType;
    std::int32_t Value;
    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

// The built-in type of a boxed primitive, or T::ClassType() for an ObjectBase class.
template <class T>
const Type& TypeOf();

class Object {
public:
    Object() = default;
    Object(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null converts implicitly
    Object(bool v) : value_(v) {}
    Object(std::int32_t v) : value_(v) {}
    Object(std::int64_t v) : value_(v) {}
    Object(float v) : value_(v) {}
    Object(double v) : value_(v) {}
    Object(std::string v) : value_(std::move(v)) {}
    Object(const char* v) : value_(std::string(v)) {}
    Object(std::optional<std::string> v) {
        if (v) {
            value_ = std::move(*v);
        }
    }
    Object(DateTime v) : value_(v) {}
    Object(Color v) : value_(v) {}
    Object(EnumValue v) : value_(v) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<ObjectBase, T>>>
    Object(std::shared_ptr<T> v) {
        if (v) {
            value_ = std::shared_ptr<ObjectBase>(std::move(v));
        }
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    // True when the value is exactly a boxed T, or for an ObjectBase class, an instance of T.
    template <class T>
    bool Is() const {
        if constexpr (std::is_base_of_v<ObjectBase, T>) {
            const auto* ref = std::get_if<std::shared_ptr<ObjectBase>>(&value_);
            return ref != nullptr &&
                   (IsOfDeclaredClass<T>(**ref) ||
                    (!DeclaresOwnType<T> && dynamic_cast<const T*>(ref->get()) != nullptr));
        } else {
            return std::holds_alternative<T>(value_);
        }
    }

    // The boxed T. Throws NullReferenceException for null, InvalidCastException for another type.
    template <class T>
    const T& Unbox() const {
        if (IsNull()) {
            throw NullReferenceException();
        }
        const T* v = std::get_if<T>(&value_);
        if (v == nullptr) {
            ThrowCast(TypeOf<T>());
        }
        return *v;
    }

    // A reference of class T: nullptr for null; throws InvalidCastException for another class.
    template <class T>
    std::shared_ptr<T> As() && {
        // Taken over, where it is sure to be a T.
        auto* ref = std::get_if<std::shared_ptr<ObjectBase>>(&value_);
        if (ref != nullptr && IsOfDeclaredClass<T>(**ref)) {
            return std::static_pointer_cast<T>(std::move(*ref));
        }
        return std::as_const(*this).template As<T>();
    }
    template <class T>
    std::shared_ptr<T> As() const& {
        if (IsNull()) {
            return nullptr;
        }
        const auto* ref = std::get_if<std::shared_ptr<ObjectBase>>(&value_);
        if (ref != nullptr && IsOfDeclaredClass<T>(**ref)) {
            return std::static_pointer_cast<T>(*ref);
        }
        std::shared_ptr<T> cast;
        if constexpr (!DeclaresOwnType<T>) {
            cast = ref != nullptr ? std::dynamic_pointer_cast<T>(*ref) : nullptr;
        }
        if (!cast) {
            ThrowCast(TypeOf<T>());
        }
        return cast;
    }

    // A text or null; throws InvalidCastException for any other value.
    std::optional<std::string> AsText() const;

    // The stored reference, or nullptr when the value is not a reference.
    const ObjectBase* Reference() const;

    // The run-time type. Throws NullReferenceException for null.
    const Type& GetType() const;
    // The value's own text form ("True", "42", "3.5", the text itself, an enumeration's name).
    // Throws NullReferenceException for null.
    std::string ToString() const;
    // Equality as the value's own type decides it: primitives of the same type by value, texts by
    // content, references through ObjectBase::Equals. Null equals only null.
    bool Equals(const Object& other) const;

private:
    [[noreturn]] void ThrowCast(const Type& target) const;

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 DateTime, Color, EnumValue, std::shared_ptr<ObjectBase>>
        value_;
};

namespace Detail {
const Type& BooleanType();
const Type& Int32Type();
const Type& Int64Type();
const Type& SingleType();
const Type& DoubleType();
const Type& StringType();
const Type& DateTimeType();
const Type& ColorType();
}  // namespace Detail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_base_of_v<ObjectBase, T>) {
        return T::ClassType();
    } else if constexpr (std::is_same_v<T, bool>) {
        return Detail::BooleanType();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return Detail::Int32Type();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return Detail::Int64Type();
    } else if constexpr (std::is_same_v<T, float>) {
        return Detail::SingleType();
    } else if constexpr (std::is_same_v<T, double>) {
        return Detail::DoubleType();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Detail::StringType();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Detail::DateTimeType();
    } else if constexpr (std::is_same_v<T, Color>) {
        return Detail::ColorType();
    } else {
        static_assert(std::is_same_v<T, EnumValue>, "no run-time type for this C++ type");
        return ObjectBase::ClassType();
    }
}

}  // namespace Runtime
