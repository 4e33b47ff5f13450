#pragma once
// The root of every reference object that can travel inside an Object: kit elements, converters,
// recognizers. Such objects are owned through std::shared_ptr.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/runtime/Type.h"

// Declares a class's run-time type inside its body; usable in templates.
#define TB_OBJECT(Class, Base, FullName)                                     \
public:                                                                      \
    using DeclaredClass [[maybe_unused]] = Class;                            \
    static const ::Runtime::Type& ClassType() {                              \
        static_assert(std::is_base_of_v<Base, Class>, "the base of a type"); \
        static const ::Runtime::Type type{FullName, &Base::ClassType()};     \
        return type;                                                         \
    }                                                                        \
    const ::Runtime::Type& GetType() const override {                        \
        return ClassType();                                                  \
    }                                                                        \
                                                                             \
private:

namespace Runtime {

class ObjectBase : public std::enable_shared_from_this<ObjectBase> {
public:
    ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    virtual ~ObjectBase() = default;

    using DeclaredClass = ObjectBase;
    static const Type& ClassType() {
        static const Type type{"System.Object"};
        return type;
    }
    virtual const Type& GetType() const { return ClassType(); }
    // The text form: the type's name unless a class says otherwise.
    virtual std::string ToString() const { return GetType().Name(); }
    // Reference equality unless a class says otherwise.
    virtual bool Equals(const ObjectBase& other) const { return this == &other; }
};

// True when T declares its own run-time type. Types are declared along an object's single line
// of bases, so the chain of its type then tells for certain whether an object is a T; a dynamic
// cast is left to interfaces a class takes besides its base, and to classes that declare no type
// of their own.
template <class T>
concept DeclaresOwnType = std::is_same_v<typename T::DeclaredClass, T>;

// True when T declares its own run-time type and object's type is it or derives from it, which
// makes object a T. Cheaper than a dynamic cast.
template <class T>
bool IsOfDeclaredClass(const ObjectBase& object) {
    if constexpr (std::is_same_v<T, ObjectBase>) {
        return true;
    } else if constexpr (DeclaresOwnType<T>) {
        return T::ClassType().IsAssignableFrom(object.GetType());
    } else {
        return false;
    }
}

}  // namespace Runtime
