#pragma once
// A property that a BindableObject keeps in its own store, with its registration: name, value
// type, declaring type, default value, default binding mode and the optional callbacks.

#include <string>
#include <string_view>

#include "platform/kit/BindingMode.h"
#include "platform/runtime/Object.h"

namespace Kit {

class BindableObject;
class BindablePropertyKey;

class BindableProperty {
public:
    using ValidateValueDelegate = bool (*)(BindableObject& bindable, const Runtime::Object& value);
    using BindingPropertyChangedDelegate = void (*)(BindableObject& bindable,
                                                    const Runtime::Object& oldValue,
                                                    const Runtime::Object& newValue);
    using BindingPropertyChangingDelegate = BindingPropertyChangedDelegate;
    using CoerceValueDelegate = Runtime::Object (*)(BindableObject& bindable,
                                                    const Runtime::Object& value);
    using CreateDefaultValueDelegate = Runtime::Object (*)(BindableObject& bindable);

    // Creates a writable property. The property lives for the whole process.
    // Throws ArgumentException when the default value is not of the value type.
    static const BindableProperty& Create(
        std::string propertyName, const Runtime::Type& returnType,
        const Runtime::Type& declaringType, Runtime::Object defaultValue,
        BindingMode defaultBindingMode = BindingMode::OneWay,
        ValidateValueDelegate validateValue = nullptr,
        BindingPropertyChangedDelegate propertyChanged = nullptr,
        BindingPropertyChangingDelegate propertyChanging = nullptr,
        CoerceValueDelegate coerceValue = nullptr,
        CreateDefaultValueDelegate defaultValueCreator = nullptr);

    // Creates a read-only property and returns the key through which it is written.
    static const BindablePropertyKey& CreateReadOnly(
        std::string propertyName, const Runtime::Type& returnType,
        const Runtime::Type& declaringType, Runtime::Object defaultValue,
        BindingMode defaultBindingMode = BindingMode::OneWayToSource,
        ValidateValueDelegate validateValue = nullptr,
        BindingPropertyChangedDelegate propertyChanged = nullptr,
        BindingPropertyChangingDelegate propertyChanging = nullptr,
        CoerceValueDelegate coerceValue = nullptr,
        CreateDefaultValueDelegate defaultValueCreator = nullptr);

    // The property registered under name by type or the nearest of its bases; nullptr if none.
    static const BindableProperty* Find(const Runtime::Type& type, std::string_view name);

    const std::string& PropertyName() const { return propertyName_; }
    const Runtime::Type& ReturnType() const { return *returnType_; }
    const Runtime::Type& DeclaringType() const { return *declaringType_; }
    const Runtime::Object& DefaultValue() const { return defaultValue_; }
    BindingMode DefaultBindingMode() const { return defaultBindingMode_; }
    bool IsReadOnly() const { return readOnly_; }

    ValidateValueDelegate ValidateValue() const { return validateValue_; }
    BindingPropertyChangedDelegate PropertyChanged() const { return propertyChanged_; }
    BindingPropertyChangingDelegate PropertyChanging() const { return propertyChanging_; }
    CoerceValueDelegate CoerceValue() const { return coerceValue_; }
    CreateDefaultValueDelegate DefaultValueCreator() const { return defaultValueCreator_; }

    // True when value may be stored: an instance of the value type, or null for a reference type.
    bool Accepts(const Runtime::Object& value) const;

    BindableProperty(const BindableProperty&) = delete;
    BindableProperty& operator=(const BindableProperty&) = delete;

private:
    struct Callbacks {
        ValidateValueDelegate ValidateValue;
        BindingPropertyChangedDelegate PropertyChanged;
        BindingPropertyChangingDelegate PropertyChanging;
        CoerceValueDelegate CoerceValue;
        CreateDefaultValueDelegate DefaultValueCreator;
    };

    BindableProperty() = default;
    static BindableProperty& Make(std::string propertyName, const Runtime::Type& returnType,
                                  const Runtime::Type& declaringType, Runtime::Object defaultValue,
                                  BindingMode defaultBindingMode, bool readOnly,
                                  const Callbacks& callbacks);

    std::string propertyName_;
    const Runtime::Type* returnType_ = nullptr;
    const Runtime::Type* declaringType_ = nullptr;
    Runtime::Object defaultValue_;
    BindingMode defaultBindingMode_ = BindingMode::OneWay;
    bool readOnly_ = false;
    ValidateValueDelegate validateValue_ = nullptr;
    BindingPropertyChangedDelegate propertyChanged_ = nullptr;
    BindingPropertyChangingDelegate propertyChanging_ = nullptr;
    CoerceValueDelegate coerceValue_ = nullptr;
    CreateDefaultValueDelegate defaultValueCreator_ = nullptr;
};

// The write permission of a read-only property.
class BindablePropertyKey {
public:
    explicit BindablePropertyKey(const BindableProperty& property) : property_(&property) {}
    const Kit::BindableProperty& BindableProperty() const { return *property_; }

private:
    const Kit::BindableProperty* property_;
};

}  // namespace Kit
