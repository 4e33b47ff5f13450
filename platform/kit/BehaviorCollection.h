#pragma once
// The behaviours of one element: adding a behaviour attaches it to the element, removing or
// clearing detaches it.

#include "platform/kit/BehaviorBase.h"
#include "platform/kit/ObjectList.h"

namespace Kit {

class BehaviorCollection : public ObjectList<BehaviorBase> {
public:
    explicit BehaviorCollection(BindableObject& owner) : owner_(owner) {}

protected:
    void OnAdding(BehaviorBase& behavior) override { behavior.AttachTo(owner_); }
    void OnRemoved(BehaviorBase& behavior) override { behavior.DetachFrom(owner_); }

private:
    BindableObject& owner_;
};

}  // namespace Kit
