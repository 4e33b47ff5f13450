#pragma once
// The elements that an owner's layout named with x:Name, kept in the owner itself (each page
// instance has its own), and the typed lookup of one of them.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kit/BindableObject.h"
#include "platform/runtime/ObjectBase.h"

namespace Kit {

class NameScope : public Runtime::ObjectBase {
    TB_OBJECT(NameScope, Runtime::ObjectBase, "Kit.NameScope")

public:
    // The attached property under which an owner keeps its name scope.
    static const BindableProperty& NameScopeProperty();
    // The name scope of owner; nullptr when it has none.
    static std::shared_ptr<NameScope> GetNameScope(const Runtime::ObjectBase& owner);
    // The name scope of owner, made when it has none. Throws ArgumentException when owner is
    // not a BindableObject.
    static NameScope& Of(Runtime::ObjectBase& owner);

    // Registers element under name. Throws ArgumentException when the name is taken.
    void RegisterName(std::string name, std::shared_ptr<Runtime::ObjectBase> element);
    // Registers element under name; false, changing nothing, when the name is taken.
    bool TryRegisterName(std::string_view name, std::shared_ptr<Runtime::ObjectBase> element);
    // The element registered under name; nullptr when there is none.
    std::shared_ptr<Runtime::ObjectBase> FindByName(std::string_view name) const;
    // The name under which element is registered (the front end shows it); empty when none.
    std::string_view NameOf(const Runtime::ObjectBase& element) const;

private:
    std::vector<std::pair<std::string, std::shared_ptr<Runtime::ObjectBase>>> names_;
};

namespace Detail {
// The element that owner's layout registered under name. Throws KeyNotFoundException naming the
// owner's class, the name and wanted when there is none.
std::shared_ptr<Runtime::ObjectBase> FindNamed(const Runtime::ObjectBase& owner,
                                               std::string_view name, const Runtime::Type& wanted);
[[noreturn]] void ThrowWrongClass(const Runtime::ObjectBase& owner, std::string_view name,
                                  const Runtime::Type& wanted, const Runtime::Type& actual);
}  // namespace Detail

// The element that owner's layout registered under name, as a T. Throws KeyNotFoundException
// when there is none and InvalidCastException when it is not a T; both messages name the
// owner's class, the name, T and the element's class.
template <class T>
std::shared_ptr<T> FindByName(const Runtime::ObjectBase& owner, std::string_view name) {
    std::shared_ptr<Runtime::ObjectBase> element = Detail::FindNamed(owner, name, T::ClassType());
    if (Runtime::IsOfDeclaredClass<T>(*element)) {
        return std::static_pointer_cast<T>(std::move(element));
    }
    std::shared_ptr<T> typed;
    if constexpr (!Runtime::DeclaresOwnType<T>) {
        typed = std::dynamic_pointer_cast<T>(element);
    }
    if (!typed) {
        Detail::ThrowWrongClass(owner, name, T::ClassType(), element->GetType());
    }
    return typed;
}

}  // namespace Kit
