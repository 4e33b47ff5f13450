#pragma once
// A run-time type: its full name, its base, and for enumerations the names of their values.
// Boxed primitives have built-in types ("System.Int32"); classes derived from ObjectBase declare
// theirs with TB_OBJECT.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {

class Object;

class Type {
public:
    explicit Type(std::string name, const Type* base = nullptr, bool isValueType = false,
                  std::vector<std::string> enumNames = {})
        : name_(std::move(name)),
          base_(base),
          isValueType_(isValueType || !enumNames.empty()),
          enumNames_(std::move(enumNames)) {}
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    const std::string& Name() const { return name_; }
    const Type* BaseType() const { return base_; }
    bool IsEnum() const { return !enumNames_.empty(); }
    // The names of an enumeration's values, in the order of their numbers from 0.
    const std::vector<std::string>& EnumNames() const { return enumNames_; }
    // Value types (booleans, numbers, dates, colours, enumerations) cannot be null.
    bool IsValueType() const { return isValueType_; }
    // The name of an enumeration value, or its number as text when it has none.
    std::string EnumName(int value) const;

    // True when other is this type or derives from it.
    bool IsAssignableFrom(const Type& other) const;
    // True when value is not null and its type is this type or derives from it.
    bool IsInstanceOfType(const Object& value) const;

private:
    std::string name_;
    const Type* base_;
    bool isValueType_;
    std::vector<std::string> enumNames_;
};

}  // namespace Runtime
