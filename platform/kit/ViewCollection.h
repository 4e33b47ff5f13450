#pragma once
// The children of a layout: adding a view makes the layout its parent, removing it clears that.

#include "platform/kit/ObjectList.h"
#include "platform/kit/View.h"

namespace Kit {

class ViewCollection : public ObjectList<View> {
public:
    explicit ViewCollection(Element& owner) : owner_(owner) {}

protected:
    void OnAdding(View& view) override { view.SetParent(&owner_); }
    void OnRemoved(View& view) override { view.SetParent(nullptr); }

private:
    Element& owner_;
};

}  // namespace Kit
