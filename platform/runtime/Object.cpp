/*
 * Implements the boxed value. Each built-in primitive has one Type object, made on first use.
 * GetType, ToString and Equals dispatch on the variant's held alternative through an overload set
 * of lambdas, and a held reference answers through its ObjectBase. Types are compared by address,
 * so IsAssignableFrom walks the base chain looking for the identical object.
 */
#include "platform/runtime/Object.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace Runtime {

namespace Detail {
// Each generated function owns one static Type, built on its first call and returned by reference
// afterwards, so every caller sees the same object. The base is ObjectBase::ClassType().
#define TB_BUILTIN_TYPE(Function, Name, IsValueType)                         \
    const Type& Function() {                                                 \
        static const Type type{Name, &ObjectBase::ClassType(), IsValueType}; \
        return type;                                                         \
    }
TB_BUILTIN_TYPE(BooleanType, "System.Boolean", true)
TB_BUILTIN_TYPE(Int32Type, "System.Int32", true)
TB_BUILTIN_TYPE(Int64Type, "System.Int64", true)
TB_BUILTIN_TYPE(SingleType, "System.Single", true)
TB_BUILTIN_TYPE(DoubleType, "System.Double", true)
TB_BUILTIN_TYPE(StringType, "System.String", false)
TB_BUILTIN_TYPE(DateTimeType, "System.DateTime", true)
TB_BUILTIN_TYPE(ColorType, "Color", true)
#undef TB_BUILTIN_TYPE
}  // namespace Detail

namespace {

// Merges several lambdas into one callable whose operator() overloads pick a branch by the held
// type. The deduction guide lets Overload{...} be written without template arguments.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// Shortest text that reads back to the same value, in the platform's style ("1E+20", "0.1").
template <class T>
std::string FloatText(T v) {
    if (v != v) {
        return "NaN";
    }
    if (v == std::numeric_limits<T>::infinity()) {
        return "Infinity";
    }
    if (v == -std::numeric_limits<T>::infinity()) {
        return "-Infinity";
    }
    char buf[64];
    // Without a format argument, to_chars writes the shortest text that reads back exactly,
    // choosing fixed or exponent form by length.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const auto e = text.find('e');
    if (e == std::string_view::npos) {
        return std::string(text);
    }
    // to_chars writes "1e+20"; the platform writes "1E+20" and "1E-05".
    int exponent = 0;
    // from_chars rejects a leading plus, so it is skipped; a minus is read as part of the number.
    // Example: "1e-05" gives exponent -5, written "1E-05".
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    return fmt::format("{}E{}{:02}", text.substr(0, e), exponent < 0 ? '-' : '+',
                       exponent < 0 ? -exponent : exponent);
}

}  // namespace

std::string Type::EnumName(int value) const {
    // Values outside the name table, including negative ones, fall back to the number: with two
    // names, 5 gives "5".
    if (value >= 0 && static_cast<std::size_t>(value) < enumNames_.size()) {
        return enumNames_[static_cast<std::size_t>(value)];
    }
    return std::to_string(value);
}

bool Type::IsAssignableFrom(const Type& other) const {
    // Starts at other itself, so a type is assignable from itself and from every class derived
    // from it.
    for (const Type* t = &other; t != nullptr; t = t->base_) {
        if (t == this) {
            return true;
        }
    }
    return false;
}

bool Type::IsInstanceOfType(const Object& value) const {
    // Checks for null first because GetType throws for it.
    return !value.IsNull() && IsAssignableFrom(value.GetType());
}

std::optional<std::string> Object::AsText() const {
    if (IsNull()) {
        return std::nullopt;
    }
    return Unbox<std::string>();
}

const ObjectBase* Object::Reference() const {
    const auto* ref = std::get_if<std::shared_ptr<ObjectBase>>(&value_);
    return ref != nullptr ? ref->get() : nullptr;
}

const Type& Object::GetType() const {
    // A held reference is never empty, because the constructors store only non-null pointers.
    return std::visit(
        Overload{[](std::monostate) -> const Type& { throw NullReferenceException(); },
                 [](bool) -> const Type& { return Detail::BooleanType(); },
                 [](std::int32_t) -> const Type& { return Detail::Int32Type(); },
                 [](std::int64_t) -> const Type& { return Detail::Int64Type(); },
                 [](float) -> const Type& { return Detail::SingleType(); },
                 [](double) -> const Type& { return Detail::DoubleType(); },
                 [](const std::string&) -> const Type& { return Detail::StringType(); },
                 [](const DateTime&) -> const Type& { return Detail::DateTimeType(); },
                 [](const Color&) -> const Type& { return Detail::ColorType(); },
                 [](const EnumValue& e) -> const Type& { return *e.EnumType; },
                 [](const std::shared_ptr<ObjectBase>& r) -> const Type& { return r->GetType(); }},
        value_);
}

std::string Object::ToString() const {
    return std::visit(
        Overload{[](std::monostate) -> std::string { throw NullReferenceException(); },
                 [](bool v) -> std::string { return v ? "True" : "False"; },
                 [](std::int32_t v) { return std::to_string(v); },
                 [](std::int64_t v) { return std::to_string(v); },
                 [](float v) { return FloatText(v); }, [](double v) { return FloatText(v); },
                 [](const std::string& v) { return v; },
                 [](const DateTime& v) {
                     // Month, day and four-digit year, then the time fields, each zero-padded.
                     return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", v.Month(), v.Day(),
                                        v.Year(), v.Hour(), v.Minute(), v.Second());
                 },
                 [](const Color& c) {
                     return fmt::format("[Color: A={}, R={}, G={}, B={}]", c.A, c.R, c.G, c.B);
                 },
                 [](const EnumValue& e) { return e.EnumType->EnumName(e.Value); },
                 [](const std::shared_ptr<ObjectBase>& r) { return r->ToString(); }},
        value_);
}

bool Object::Equals(const Object& other) const {
    // Different alternatives never compare equal, so a boxed int 42 and a boxed long 42 differ.
    // Two nulls share an index and compare equal at the end.
    if (value_.index() != other.value_.index()) {
        return false;
    }
    if (const auto* ref = std::get_if<std::shared_ptr<ObjectBase>>(&value_)) {
        return (*ref)->Equals(*std::get<std::shared_ptr<ObjectBase>>(other.value_));
    }
    // Floats and doubles are handled before the generic comparison, which would find NaN unequal
    // to itself.
    if (const auto* d = std::get_if<double>(&value_)) {
        // Double.Equals: NaN equals NaN.
        const double o = std::get<double>(other.value_);
        return *d == o || (*d != *d && o != o);
    }
    if (const auto* f = std::get_if<float>(&value_)) {
        const float o = std::get<float>(other.value_);
        return *f == o || (*f != *f && o != o);
    }
    return value_ == other.value_;
}

// GetType throws NullReferenceException for null, so callers must rule out null first, as Unbox
// and As do.
void Object::ThrowCast(const Type& target) const {
    throw InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                           GetType().Name(), target.Name()));
}

}  // namespace Runtime
