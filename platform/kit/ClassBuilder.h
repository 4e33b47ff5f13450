#pragma once
// The short declarations through which a class tells the layout loader its members:
//   registry.Class<Picker>("Picker").Collection("Items", &Picker::Items)
//       .Event<&Picker::SelectedIndexChanged>("SelectedIndexChanged");
// A setter or adder is a member function taking the value, a data member, or a captureless
// lambda (C&, value). The value's C++ type decides how layout text is converted.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/kit/BindableObject.h"
#include "platform/kit/ClassInfo.h"
#include "platform/runtime/Event.h"

namespace Kit {

namespace Detail {

template <class T, class = void>
struct HasClassType : std::false_type {};
template <class T>
struct HasClassType<T, std::void_t<decltype(T::ClassType())>> : std::true_type {};

template <class P>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

// The run-time type that layout values for a C++ value of type P must have. An enumeration
// declares its run-time type with EnumTypeOf(E) beside itself.
template <class P>
const Runtime::Type& ValueTypeOf() {
    if constexpr (std::is_enum_v<P>) {
        return EnumTypeOf(P{});
    } else if constexpr (std::is_same_v<P, Runtime::Object>) {
        return Runtime::ObjectBase::ClassType();
    } else if constexpr (std::is_same_v<P, std::optional<std::string>>) {
        return Runtime::TypeOf<std::string>();
    } else if constexpr (IsSharedPtr<P>::value) {
        using X = typename P::element_type;
        if constexpr (HasClassType<X>::value) {
            return X::ClassType();
        } else {
            return Runtime::ObjectBase::ClassType();
        }
    } else {
        return Runtime::TypeOf<P>();
    }
}

// value as a P, taken over. Throws InvalidCastException or NullReferenceException when it is
// not one.
template <class P>
P FromObject(Runtime::Object&& value) {
    if constexpr (std::is_enum_v<P>) {
        const auto& boxed = value.Unbox<Runtime::EnumValue>();
        if (boxed.EnumType != &EnumTypeOf(P{})) {
            throw Runtime::InvalidCastException("Unable to cast object of type '" +
                                                boxed.EnumType->Name() + "'.");
        }
        return static_cast<P>(boxed.Value);
    } else if constexpr (std::is_same_v<P, Runtime::Object>) {
        return std::move(value);
    } else if constexpr (std::is_same_v<P, std::optional<std::string>>) {
        return value.AsText();
    } else if constexpr (IsSharedPtr<P>::value) {
        using X = typename P::element_type;
        if constexpr (HasClassType<X>::value) {
            // The run-time type says what the object is, more cheaply than a dynamic_cast.
            std::shared_ptr<Runtime::ObjectBase> object =
                std::move(value).template As<Runtime::ObjectBase>();
            if (object && !X::ClassType().IsAssignableFrom(object->GetType())) {
                throw Runtime::InvalidCastException("Unable to cast object of type '" +
                                                    object->GetType().Name() + "' to type '" +
                                                    X::ClassType().Name() + "'.");
            }
            return std::static_pointer_cast<X>(std::move(object));
        } else {  // an interface that objects implement beside ObjectBase
            auto object = std::move(value).template As<Runtime::ObjectBase>();
            auto cast = std::dynamic_pointer_cast<X>(object);
            if (object && !cast) {
                throw Runtime::InvalidCastException("Unable to cast object of type '" +
                                                    object->GetType().Name() + "'.");
            }
            return cast;
        }
    } else {
        return value.Unbox<P>();
    }
}

// The value parameter of a setter or adder: a member function (B::*)(P), a data member P B::*,
// or a callable (C&, P).
template <class S>
struct ParamOf : ParamOf<decltype(&S::operator())> {};
template <class R, class B, class P>
struct ParamOf<R (B::*)(P)> {
    using Type = std::decay_t<P>;
};
template <class B, class P>
struct ParamOf<P B::*> {
    using Type = P;
};
template <class R, class T, class P>
struct ParamOf<R (*)(T&, P)> {
    using Type = std::decay_t<P>;
};
template <class R, class F, class T, class P>
struct ParamOf<R (F::*)(T&, P) const> {
    using Type = std::decay_t<P>;
};

template <class Coll, class = void>
struct ItemOf {
    using Type = typename ParamOf<decltype(&Coll::Add)>::Type;
};
template <class Coll>
struct ItemOf<Coll, std::void_t<typename Coll::value_type>> {
    using Type = typename Coll::value_type;
};

template <class Coll, class Item>
void AddItem(Coll& collection, Item item) {
    if constexpr (requires { collection.Add(std::move(item)); }) {
        collection.Add(std::move(item));
    } else {
        collection.push_back(std::move(item));
    }
}

template <class E>
struct EventMemberOf;
template <class B, class... A>
struct EventMemberOf<Runtime::Event<A...> B::*> {
    using Event = Runtime::Event<A...>;
};

template <class M>
struct HandlerOf;
template <class R, class B, class... A>
struct HandlerOf<R (B::*)(A...)> {
    using Owner = B;
    using Event = Runtime::Event<A...>;
    using Delegate = Runtime::Delegate<A...>;
};

}  // namespace Detail

template <class C>
class ClassBuilder {
public:
    using Class = C;

    explicit ClassBuilder(ClassInfo& info) : info_(&info) {}

    // Names the member that takes the class's child elements (a property or a collection).
    ClassBuilder& Content(std::string_view memberName) {
        info_->SetContent(memberName);
        return *this;
    }

    // Declares bindable properties of the class. They are found by name without this, but
    // only once they exist: a class that defines them in a static library's source file must
    // name them here, so that the linker keeps that file.
    ClassBuilder& Bindable(
        std::initializer_list<std::reference_wrapper<const BindableProperty>> properties) {
        static_assert(std::is_base_of_v<BindableObject, C>, "only bindable objects have them");
        for (const BindableProperty& property : properties) {
            info_->AddMember(property.PropertyName(),
                             ClassInfo::Member(ClassInfo::MemberKind::BindableProperty,
                                               &property.ReturnType(), &property));
        }
        return *this;
    }

    // A plain (not bindable) property, written through setter.
    template <class Setter>
    ClassBuilder& Property(std::string_view name, Setter setter) {
        using P = typename Detail::ParamOf<Setter>::Type;
        ClassInfo::Member member(ClassInfo::MemberKind::Property, &Detail::ValueTypeOf<P>());
        member.Set = [setter](Runtime::ObjectBase& target, Runtime::Object value) {
            C& object = static_cast<C&>(target);
            if constexpr (std::is_member_object_pointer_v<Setter>) {
                object.*setter = Detail::FromObject<P>(std::move(value));
            } else {
                std::invoke(setter, object, Detail::FromObject<P>(std::move(value)));
            }
        };
        info_->AddMember(name, std::move(member));
        return *this;
    }

    // A collection that layout children are added to: a data member or an accessor returning
    // the collection (items are added with its Add, or push_back), or a callable (C&, item).
    template <class Adder>
    ClassBuilder& Collection(std::string_view name, Adder adder) {
        ClassInfo::Member member(ClassInfo::MemberKind::Collection);
        if constexpr (std::is_member_object_pointer_v<Adder> ||
                      std::is_member_function_pointer_v<Adder>) {
            using Coll = std::remove_cvref_t<std::invoke_result_t<Adder, C&>>;
            using Item = typename Detail::ItemOf<Coll>::Type;
            member.ValueType = &Detail::ValueTypeOf<Item>();
            member.Set = [adder](Runtime::ObjectBase& target, Runtime::Object value) {
                Detail::AddItem(std::invoke(adder, static_cast<C&>(target)),
                                Detail::FromObject<Item>(std::move(value)));
            };
        } else {
            using Item = typename Detail::ParamOf<Adder>::Type;
            member.ValueType = &Detail::ValueTypeOf<Item>();
            member.Set = [adder](Runtime::ObjectBase& target, Runtime::Object value) {
                std::invoke(adder, static_cast<C&>(target),
                            Detail::FromObject<Item>(std::move(value)));
            };
        }
        info_->AddMember(name, std::move(member));
        return *this;
    }

    // An event (a Runtime::Event<...> data member) that layouts connect to owner handlers.
    template <auto EventMember>
    ClassBuilder& Event(std::string_view name) {
        using E = typename Detail::EventMemberOf<decltype(EventMember)>::Event;
        ClassInfo::Member member(ClassInfo::MemberKind::Event);
        member.Signature = &typeid(E);
        member.EventOf = [](Runtime::ObjectBase& source) -> void* {
            return &(static_cast<C&>(source).*EventMember);
        };
        info_->AddMember(name, std::move(member));
        return *this;
    }

    // A method of this class that layouts loaded into it may name as an event handler. Its
    // parameters must be exactly the event's; its result (an AsyncVoid, say) is dropped.
    template <auto Method>
    ClassBuilder& Handler(std::string_view name) {
        using H = Detail::HandlerOf<decltype(Method)>;
        ClassInfo::Handler handler{&typeid(typename H::Event),
                                   [](void* event, Runtime::ObjectBase& owner) {
                                       auto* target = static_cast<C*>(&owner);
                                       static_cast<typename H::Event*>(event)->Add(
                                           H::Delegate::template Bind<Method>(target));
                                   }};
        info_->AddHandler(name, handler);
        return *this;
    }

    // The class's resource dictionary (a data member or an accessor returning a reference),
    // filled from the <Class.Resources> element.
    template <class Accessor>
    ClassBuilder& Resources(Accessor accessor) {
        ClassInfo::Member member(ClassInfo::MemberKind::Resources);
        member.ResourcesOf = [accessor](Runtime::ObjectBase& target) -> ResourceDictionary& {
            return std::invoke(accessor, static_cast<C&>(target));
        };
        info_->AddMember("Resources", std::move(member));
        return *this;
    }

private:
    ClassInfo* info_;
};

}  // namespace Kit
