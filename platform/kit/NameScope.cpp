/*
 * Keeps a table of named elements for each owner, stored as the value of a NameScope bindable
 * property on a bindable object. Of creates the table on first use and stores it in the owner,
 * while GetNameScope and Detail::FindNamed only read it, so a lookup never creates one. Names are
 * kept in registration order and searched one by one, and each name can be registered only once.
 * FindNamed and ThrowWrongClass throw the errors for a missing element or one of the wrong class.
 */
#include "platform/kit/NameScope.h"

#include <fmt/format.h>

#include <type_traits>

namespace Kit {

// Created on the first call and kept in a function-local static. It is registered with
// BindableObject as its owner class, so any bindable object can carry it.
const BindableProperty& NameScope::NameScopeProperty() {
    static const BindableProperty& property = BindableProperty::Create(
        "NameScope", NameScope::ClassType(), BindableObject::ClassType(), nullptr);
    return property;
}

namespace {

// Room for the names of a small page at once, which saves regrowing while its layout loads.
constexpr std::size_t InitialNames = 8;

// owner as a BindableObject, or nullptr. Its run-time type answers more cheaply than a cast.
template <class Owner>
auto* Bindable(Owner& owner) {
    using Result = std::conditional_t<std::is_const_v<Owner>, const BindableObject, BindableObject>;
    // Keeps owner's constness: a const owner gives a const BindableObject pointer.
    return BindableObject::ClassType().IsAssignableFrom(owner.GetType())
               ? static_cast<Result*>(&owner)
               : nullptr;
}

}  // namespace

// Only reads: a non-bindable owner, or one with no scope yet, gives nullptr, and nothing is
// created.
std::shared_ptr<NameScope> NameScope::GetNameScope(const Runtime::ObjectBase& owner) {
    const BindableObject* bindable = Bindable(owner);
    if (bindable == nullptr) {
        return nullptr;
    }
    return bindable->GetValue(NameScopeProperty()).As<NameScope>();
}

NameScope& NameScope::Of(Runtime::ObjectBase& owner) {
    BindableObject* bindable = Bindable(owner);
    if (bindable == nullptr) {
        throw Runtime::ArgumentException(owner.GetType().Name() +
                                         " cannot hold names: it is not a BindableObject");
    }
    std::shared_ptr<NameScope> scope = bindable->GetValue(NameScopeProperty()).As<NameScope>();
    if (!scope) {
        scope = std::make_shared<NameScope>();
        bindable->SetValue(NameScopeProperty(), scope);
    }
    return *scope;  // the owner's store keeps it alive
}

void NameScope::RegisterName(std::string name, std::shared_ptr<Runtime::ObjectBase> element) {
    if (!TryRegisterName(name, std::move(element))) {
        throw Runtime::ArgumentException("An element with the name \"" + name +
                                         "\" already exists in this NameScope");
    }
}

// Fails on a duplicate name and leaves the first element in place; RegisterName turns that false
// into an exception.
bool NameScope::TryRegisterName(std::string_view name,
                                std::shared_ptr<Runtime::ObjectBase> element) {
    if (FindByName(name)) {
        return false;
    }
    if (names_.empty()) {
        names_.reserve(InitialNames);
    }
    names_.emplace_back(std::string(name), std::move(element));
    return true;
}

std::shared_ptr<Runtime::ObjectBase> NameScope::FindByName(std::string_view name) const {
    for (const auto& [n, element] : names_) {
        if (n == name) {
            return element;
        }
    }
    return nullptr;
}

// Matches by address, not by name, and returns the first name found for element, or empty when it
// has none.
std::string_view NameScope::NameOf(const Runtime::ObjectBase& element) const {
    for (const auto& [n, registered] : names_) {
        if (registered.get() == &element) {
            return n;
        }
    }
    return {};
}

namespace Detail {

std::shared_ptr<Runtime::ObjectBase> FindNamed(const Runtime::ObjectBase& owner,
                                               std::string_view name, const Runtime::Type& wanted) {
    // Pages look their elements up as they are built: read the scope where it is stored. The
    // property holds only name scopes.
    const BindableObject* bindable = Bindable(owner);
    // StoredValue reads what the owner holds without creating a scope, and the cast relies on this
    // property holding only name scopes.
    const Runtime::Object* stored =
        bindable != nullptr ? bindable->StoredValue(NameScope::NameScopeProperty()) : nullptr;
    const auto* scope =
        stored != nullptr ? static_cast<const NameScope*>(stored->Reference()) : nullptr;
    std::shared_ptr<Runtime::ObjectBase> element =
        scope != nullptr ? scope->FindByName(name) : nullptr;
    if (!element) {
        throw Runtime::KeyNotFoundException(
            fmt::format("{} has no element named \"{}\" (wanted class {})", owner.GetType().Name(),
                        name, wanted.Name()));
    }
    return element;
}

void ThrowWrongClass(const Runtime::ObjectBase& owner, std::string_view name,
                     const Runtime::Type& wanted, const Runtime::Type& actual) {
    throw Runtime::InvalidCastException(
        fmt::format("The element \"{}\" of {} is of class {}, not {}", name, owner.GetType().Name(),
                    actual.Name(), wanted.Name()));
}

}  // namespace Detail
}  // namespace Kit
