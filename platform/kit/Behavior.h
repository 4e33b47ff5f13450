#pragma once
// A behaviour for controls of type T: a bindable object that a control's Behaviors collection
// attaches to the control and detaches from it. Derived classes override the typed hooks; the
// base hooks do nothing.

#include "platform/kit/BehaviorBase.h"

namespace Kit {

template <class T>
class Behavior : public BehaviorBase {
public:
    static const Runtime::Type& ClassType() {
        static const Runtime::Type type{"Behavior`1[" + T::ClassType().Name() + "]",
                                        &BehaviorBase::ClassType()};
        return type;
    }
    const Runtime::Type& GetType() const override { return ClassType(); }

protected:
    Behavior() = default;

    virtual void OnAttachedTo(T&) {}
    virtual void OnDetachingFrom(T&) {}

private:
    void AttachCore(BindableObject& bindable) final { OnAttachedTo(Control(bindable)); }
    void DetachCore(BindableObject& bindable) final { OnDetachingFrom(Control(bindable)); }

    static T& Control(BindableObject& bindable) {
        if (Runtime::IsOfDeclaredClass<T>(bindable)) {
            return static_cast<T&>(bindable);
        }
        T* control = nullptr;
        if constexpr (!Runtime::DeclaresOwnType<T>) {
            control = dynamic_cast<T*>(&bindable);
        }
        if (control == nullptr) {
            throw Runtime::InvalidOperationException(
                "bindable not an instance of AssociatedType (" + T::ClassType().Name() +
                "): " + bindable.GetType().Name());
        }
        return *control;
    }
};

}  // namespace Kit
