#pragma once
// What the layout loader knows of one class: how to make it, which member takes its content, its
// plain properties, collections, events and resources, and the event handlers it offers as owner.
// Bindable properties are not declared here; they are found by name on the run-time type.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "platform/kit/BindableProperty.h"
#include "platform/kit/TextTable.h"
#include "platform/runtime/Object.h"

namespace Kit {

class ResourceDictionary;

class ClassInfo {
public:
    using Factory = std::shared_ptr<Runtime::ObjectBase> (*)();
    // A markup extension's value; may throw.
    using Provider = Runtime::Object (*)(Runtime::ObjectBase& extension);
    // Writes value into a property of target, or adds it to a collection of target, taking it
    // over. Throws InvalidCastException or NullReferenceException when the value does not fit.
    using Setter = std::function<void(Runtime::ObjectBase& target, Runtime::Object value)>;

    enum class MemberKind { BindableProperty, Property, Collection, Event, Resources };

    struct Member {
        explicit Member(MemberKind kind, const Runtime::Type* valueType = nullptr,
                        const Kit::BindableProperty* bindable = nullptr)
            : Kind(kind), ValueType(valueType), Bindable(bindable) {}

        MemberKind Kind;
        // The property's value type or the collection's item type; nullptr for the rest.
        const Runtime::Type* ValueType = nullptr;
        const Kit::BindableProperty* Bindable = nullptr;
        Setter Set;
        // Events: the Runtime::Event<...> type, and the event object of a source.
        const std::type_info* Signature = nullptr;
        void* (*EventOf)(Runtime::ObjectBase& source) = nullptr;
        std::function<ResourceDictionary&(Runtime::ObjectBase& target)> ResourcesOf;
    };

    struct Handler {
        // The Runtime::Event<...> type whose handlers the method can be.
        const std::type_info* Signature;
        // Subscribes the owner's method to event, an object of type Signature.
        void (*Subscribe)(void* event, Runtime::ObjectBase& owner);
    };

    // name is the layout name ("Entry"); empty for a type known only because an owner has it.
    ClassInfo(std::string name, const Runtime::Type& type, Factory factory,
              const Runtime::Type* typeArgument = nullptr);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& Name() const { return name_; }
    const Runtime::Type& Type() const { return *type_; }
    // The argument of a generic instance, nullptr otherwise.
    const Runtime::Type* TypeArgument() const { return typeArgument_; }
    bool IsCreatable() const { return factory_ != nullptr; }
    // A new instance; nullptr when the class cannot be created (abstract, or a generic family).
    std::shared_ptr<Runtime::ObjectBase> Create() const {
        return factory_ != nullptr ? factory_() : nullptr;
    }
    // True when instances are markup extensions, which give a value in their place.
    bool IsMarkupExtension() const { return provider_ != nullptr; }
    // The value of extension, an instance of this class. May throw.
    Runtime::Object Provide(Runtime::ObjectBase& extension) const { return provider_(extension); }
    // True for a generic class named without its argument; its instances come from Instance.
    bool IsGeneric() const { return !instances_.empty(); }
    // The instance of a generic class for argument; nullptr when it was not registered.
    const ClassInfo* Instance(const Runtime::Type& argument) const;

    // The member that takes child elements, here or in the nearest base that names one; empty
    // when none does.
    std::string_view ContentName() const;
    // The member of that name, here, in a base, or a bindable property of the type; nullptr when
    // there is none.
    const Member* FindMember(std::string_view name) const;
    // The owner's event handler of that name, here or in a base; nullptr when there is none.
    const Handler* FindHandler(std::string_view name) const;

    // Declarations, used by ClassBuilder and TypeRegistry. Each throws ArgumentException when
    // the name is already declared on this class.
    void SetContent(std::string_view name) { content_ = name; }
    void SetProvider(Provider provider) { provider_ = provider; }
    void AddMember(std::string_view name, Member member);
    void AddHandler(std::string_view name, Handler handler);
    void AddInstance(const Runtime::Type& argument, ClassInfo& instance);
    // Set by the registry whenever its classes change; forgets what was looked up.
    void SetBase(const ClassInfo* base);

private:
    std::string name_;
    const Runtime::Type* type_;
    Factory factory_;
    Provider provider_ = nullptr;
    const Runtime::Type* typeArgument_;
    const ClassInfo* base_ = nullptr;
    std::string content_;
    // Members live in a deque, which keeps their places while more are declared.
    std::deque<Member> members_;
    TextTable<const Member*> memberNames_;
    TextTable<Handler> handlers_;
    std::unordered_map<const Runtime::Type*, ClassInfo*> instances_;
    // Lookups already made, inherited members and bindable properties included.
    mutable TextTable<const Member*> resolved_;
    mutable std::deque<Member> bindables_;
};

}  // namespace Kit
