#pragma once
// The untyped face of a behaviour: what a behaviour collection calls to attach it to its owner
// and detach it again. Behaviours derive from Behavior<T>, which gives the typed hooks.

#include "platform/kit/BindableObject.h"

namespace Kit {

class BehaviorBase : public BindableObject {
    TB_OBJECT(BehaviorBase, BindableObject, "Behavior")

public:
    // Throws InvalidOperationException when bindable is not of the behaviour's control type.
    void AttachTo(BindableObject& bindable) { AttachCore(bindable); }
    // Throws InvalidOperationException when bindable is not of the behaviour's control type.
    void DetachFrom(BindableObject& bindable) { DetachCore(bindable); }

protected:
    BehaviorBase() = default;

private:
    virtual void AttachCore(BindableObject& bindable) = 0;
    virtual void DetachCore(BindableObject& bindable) = 0;
};

}  // namespace Kit
