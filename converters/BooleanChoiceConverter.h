#pragma once
// Shows a boolean as one of two values of type T and turns a shown value back into a boolean.
// Layouts create it with x:TypeArguments and set FalseValue and TrueValue.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/kit/IValueConverter.h"
#include "platform/runtime/Object.h"

namespace Tallowbrook {

namespace Detail {

// How a converter holds a T: a text may be null, a kit object is shared, anything else is held as
// the value itself. Each starts as T's default: null, or the all-zero value.
template <class T>
struct ChoiceValue {
    using Type =
        std::conditional_t<std::is_base_of_v<Runtime::ObjectBase, T>, std::shared_ptr<T>, T>;
};
template <>
struct ChoiceValue<std::string> {
    using Type = std::optional<std::string>;
};

}  // namespace Detail

template <class T>
class BooleanChoiceConverter : public Kit::IValueConverter {
public:
    using Value = typename Detail::ChoiceValue<T>::Type;

    static const Runtime::Type& ClassType() {
        static const Runtime::Type type{
            "Tallowbrook.BooleanChoiceConverter`1[" + Runtime::TypeOf<T>().Name() + "]",
            &Kit::IValueConverter::ClassType()};
        return type;
    }
    const Runtime::Type& GetType() const override { return ClassType(); }

    BooleanChoiceConverter() = default;

    const Value& FalseValue() const { return falseValue_; }
    void SetFalseValue(Value value) { falseValue_ = std::move(value); }
    const Value& TrueValue() const { return trueValue_; }
    void SetTrueValue(Value value) { trueValue_ = std::move(value); }

    // TrueValue for true, FalseValue for false. Throws NullReferenceException for null and
    // InvalidCastException for a value that is not a boolean.
    Runtime::Object Convert(const Runtime::Object& value, const Runtime::Type& /*targetType*/,
                            const Runtime::Object& /*parameter*/,
                            const Runtime::CultureInfo& /*culture*/) override {
        return value.Unbox<bool>() ? Runtime::Object(trueValue_) : Runtime::Object(falseValue_);
    }

    // Whether the value, by its own type's equality, equals TrueValue. Throws
    // NullReferenceException for null and InvalidCastException for a value that is not a T.
    Runtime::Object ConvertBack(const Runtime::Object& value, const Runtime::Type& /*targetType*/,
                                const Runtime::Object& /*parameter*/,
                                const Runtime::CultureInfo& /*culture*/) override {
        const Runtime::Object shown(AsValue(value));
        if (shown.IsNull()) {
            throw Runtime::NullReferenceException();
        }
        return shown.Equals(Runtime::Object(trueValue_));
    }

private:
    static Value AsValue(const Runtime::Object& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value.AsText();
        } else if constexpr (std::is_base_of_v<Runtime::ObjectBase, T>) {
            return value.As<T>();
        } else {
            return value.Unbox<T>();
        }
    }

    Value falseValue_{};
    Value trueValue_{};
};

}  // namespace Tallowbrook
