#include "platform/kit/BindableProperty.h"

#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace Kit {
namespace {

struct Registry {
    std::deque<std::unique_ptr<BindableProperty>> properties;
    std::deque<BindablePropertyKey> keys;
    std::map<std::pair<const Runtime::Type*, std::string>, const BindableProperty*, std::less<>>
        byTypeAndName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool BindableProperty::Accepts(const Runtime::Object& value) const {
    if (value.IsNull()) {
        return !returnType_->IsValueType();
    }
    return returnType_->IsInstanceOfType(value);
}

BindableProperty& BindableProperty::Make(std::string propertyName,
                                         const Runtime::Type& returnType,
                                         const Runtime::Type& declaringType,
                                         Runtime::Object defaultValue,
                                         BindingMode defaultBindingMode, bool readOnly) {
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
    if (!property->Accepts(property->defaultValue_)) {
        throw Runtime::ArgumentException("Default value did not match return type of property "
                                         + property->propertyName_);
    }
    BindableProperty& made = *registry.properties.emplace_back(std::move(property));
    registry.byTypeAndName[{&declaringType, made.propertyName_}] = &made;
    return made;
}

const BindableProperty& BindableProperty::Create(
    std::string propertyName, const Runtime::Type& returnType, const Runtime::Type& declaringType,
    Runtime::Object defaultValue, BindingMode defaultBindingMode,
    ValidateValueDelegate validateValue, BindingPropertyChangedDelegate propertyChanged,
    BindingPropertyChangingDelegate propertyChanging, CoerceValueDelegate coerceValue,
    CreateDefaultValueDelegate defaultValueCreator) {
    BindableProperty& p = Make(std::move(propertyName), returnType, declaringType,
                               std::move(defaultValue), defaultBindingMode, false);
    p.validateValue_ = validateValue;
    p.propertyChanged_ = propertyChanged;
    p.propertyChanging_ = propertyChanging;
    p.coerceValue_ = coerceValue;
    p.defaultValueCreator_ = defaultValueCreator;
    return p;
}

const BindablePropertyKey& BindableProperty::CreateReadOnly(
    std::string propertyName, const Runtime::Type& returnType, const Runtime::Type& declaringType,
    Runtime::Object defaultValue, BindingMode defaultBindingMode,
    ValidateValueDelegate validateValue, BindingPropertyChangedDelegate propertyChanged,
    BindingPropertyChangingDelegate propertyChanging, CoerceValueDelegate coerceValue,
    CreateDefaultValueDelegate defaultValueCreator) {
    BindableProperty& p = Make(std::move(propertyName), returnType, declaringType,
                               std::move(defaultValue), defaultBindingMode, true);
    p.validateValue_ = validateValue;
    p.propertyChanged_ = propertyChanged;
    p.propertyChanging_ = propertyChanging;
    p.coerceValue_ = coerceValue;
    p.defaultValueCreator_ = defaultValueCreator;
    return TheRegistry().keys.emplace_back(p);
}

const BindableProperty* BindableProperty::Find(const Runtime::Type& type, std::string_view name) {
    const auto& byTypeAndName = TheRegistry().byTypeAndName;
    for (const Runtime::Type* t = &type; t != nullptr; t = t->BaseType()) {
        auto it = byTypeAndName.find(std::make_pair(t, std::string(name)));
        if (it != byTypeAndName.end()) {
            return it->second;
        }
    }
    return nullptr;
}

}  // namespace Kit
