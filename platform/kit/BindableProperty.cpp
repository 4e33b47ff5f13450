/*
 * Builds bindable properties and keeps every one for the rest of the process in a static registry,
 * indexed by declaring type and name so that Find can walk a type's base chain. Make does the work
 * shared by Create and CreateReadOnly: it rejects the Default binding mode, copies the
 * registration into a new property and checks the default value against the return type before
 * registering it. A read-only property also gets a key, kept in the registry beside it.
 */
#include "platform/kit/BindableProperty.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Kit {
namespace {

// A property's name lives in the property itself, which never moves, so the key can view it.
struct Key {
    const Runtime::Type* DeclaringType;
    std::string_view Name;
    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        // XOR joins the two hashes; equal keys always hash equally, which is all the map needs.
        return std::hash<const void*>{}(key.DeclaringType) ^
               std::hash<std::string_view>{}(key.Name);
    }
};

struct Registry {
    // A deque grows without moving its elements, so the references that Create and CreateReadOnly
    // return, and each key, stay valid as more are added.
    std::deque<std::unique_ptr<BindableProperty>> properties;
    std::deque<BindablePropertyKey> keys;
    std::unordered_map<Key, const BindableProperty*, KeyHash> byTypeAndName;
};

Registry& TheRegistry() {
    // Built on first use, so properties made by other static initialisers, such as Application's
    // MainPageProperty, find the registry ready.
    static Registry registry;
    return registry;
}

}  // namespace

bool BindableProperty::Accepts(const Runtime::Object& value) const {
    // Example: null is refused for a property whose return type is a value type, and accepted for
    // a reference type.
    if (value.IsNull()) {
        return !returnType_->IsValueType();
    }
    return returnType_->IsInstanceOfType(value);
}

BindableProperty& BindableProperty::Make(std::string propertyName, const Runtime::Type& returnType,
                                         const Runtime::Type& declaringType,
                                         Runtime::Object defaultValue,
                                         BindingMode defaultBindingMode, bool readOnly,
                                         const Callbacks& callbacks) {
    // Default in a binding means take the property's mode, so a property cannot use it as its own.
    if (defaultBindingMode == BindingMode::Default) {
        throw Runtime::ArgumentException("Not a valid type of BindingMode");
    }
    Registry& registry = TheRegistry();
    auto property = std::unique_ptr<BindableProperty>(new BindableProperty());
    property->propertyName_ = std::move(propertyName);
    property->returnType_ = &returnType;
    property->declaringType_ = &declaringType;
    property->defaultValue_ = std::move(defaultValue);
    property->defaultBindingMode_ = defaultBindingMode;
    property->readOnly_ = readOnly;
    property->validateValue_ = callbacks.ValidateValue;
    property->propertyChanged_ = callbacks.PropertyChanged;
    property->propertyChanging_ = callbacks.PropertyChanging;
    property->coerceValue_ = callbacks.CoerceValue;
    property->defaultValueCreator_ = callbacks.DefaultValueCreator;
    // Checked after the fields are set because Accepts reads returnType_; a throw here frees the
    // property before it is registered.
    if (!property->Accepts(property->defaultValue_)) {
        throw Runtime::ArgumentException("Default value did not match return type of property " +
                                         property->propertyName_);
    }
    BindableProperty& made = *registry.properties.emplace_back(std::move(property));
    // A second property with the same type and name replaces the first in lookups, while the first
    // stays alive in properties.
    registry.byTypeAndName[{&declaringType, made.propertyName_}] = &made;
    return made;
}

const BindableProperty& BindableProperty::Create(
    std::string propertyName, const Runtime::Type& returnType, const Runtime::Type& declaringType,
    Runtime::Object defaultValue, BindingMode defaultBindingMode,
    ValidateValueDelegate validateValue, BindingPropertyChangedDelegate propertyChanged,
    BindingPropertyChangingDelegate propertyChanging, CoerceValueDelegate coerceValue,
    CreateDefaultValueDelegate defaultValueCreator) {
    return Make(
        std::move(propertyName), returnType, declaringType, std::move(defaultValue),
        defaultBindingMode, false,
        {validateValue, propertyChanged, propertyChanging, coerceValue, defaultValueCreator});
}

const BindablePropertyKey& BindableProperty::CreateReadOnly(
    std::string propertyName, const Runtime::Type& returnType, const Runtime::Type& declaringType,
    Runtime::Object defaultValue, BindingMode defaultBindingMode,
    ValidateValueDelegate validateValue, BindingPropertyChangedDelegate propertyChanged,
    BindingPropertyChangingDelegate propertyChanging, CoerceValueDelegate coerceValue,
    CreateDefaultValueDelegate defaultValueCreator) {
    const BindableProperty& made =
        Make(std::move(propertyName), returnType, declaringType, std::move(defaultValue),
             defaultBindingMode, true,
             {validateValue, propertyChanged, propertyChanging, coerceValue, defaultValueCreator});
    // The key lives in the registry's deque, so the returned reference stays valid for the rest of
    // the process.
    return TheRegistry().keys.emplace_back(made);
}

const BindableProperty* BindableProperty::Find(const Runtime::Type& type, std::string_view name) {
    const auto& byTypeAndName = TheRegistry().byTypeAndName;
    // The first match wins: a name registered on a derived type hides the same name on any of its
    // bases.
    for (const Runtime::Type* t = &type; t != nullptr; t = t->BaseType()) {
        auto it = byTypeAndName.find(Key{t, name});
        if (it != byTypeAndName.end()) {
            return it->second;
        }
    }
    return nullptr;
}

}  // namespace Kit
