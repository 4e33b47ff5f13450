/*
 * Declares the stack layout, which owns its children collection and has bindable orientation and
 * spacing properties; the logical children come from that collection.
 */
#pragma once
// A layout that places its children one after another, down or across.

#include "platform/kit/StackOrientation.h"
#include "platform/kit/View.h"
#include "platform/kit/ViewCollection.h"

namespace Kit {

class StackLayout : public View {
    TB_OBJECT(StackLayout, View, "StackLayout")

public:
    static const BindableProperty& OrientationProperty;
    static const BindableProperty& SpacingProperty;

    // children_ is constructed with a reference to this layout.
    StackLayout() : children_(*this) {}

    ViewCollection& Children() { return children_; }
    const ViewCollection& Children() const { return children_; }

    StackOrientation Orientation() const;
    void SetOrientation(StackOrientation value);
    double Spacing() const;
    void SetSpacing(double value);

    std::vector<std::shared_ptr<Element>> LogicalChildren() const override;

private:
    ViewCollection children_;
};

}  // namespace Kit
