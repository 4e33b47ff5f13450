/*
 * Declares the stack layout's orientation and spacing properties, with the orientation stored
 * boxed. Its children are reported as its logical children.
 */
#include "platform/kit/StackLayout.h"

#include "platform/kit/EnumBox.h"

namespace Kit {

// Boxed with BoxEnum and read back with UnboxEnum under the type from EnumTypeOf. Orientation
// defaults to Vertical, and spacing defaults to 6.
const BindableProperty& StackLayout::OrientationProperty =
    BindableProperty::Create("Orientation", EnumTypeOf(StackOrientation{}),
                             StackLayout::ClassType(), BoxEnum(StackOrientation::Vertical));
const BindableProperty& StackLayout::SpacingProperty =
    BindableProperty::Create("Spacing", Runtime::TypeOf<double>(), StackLayout::ClassType(), 6.0);

StackOrientation StackLayout::Orientation() const {
    return UnboxEnum<StackOrientation>(GetValue(OrientationProperty));
}
void StackLayout::SetOrientation(StackOrientation value) {
    SetValue(OrientationProperty, BoxEnum(value));
}
double StackLayout::Spacing() const {
    return GetValue(SpacingProperty).Unbox<double>();
}
void StackLayout::SetSpacing(double value) {
    SetValue(SpacingProperty, value);
}

std::vector<std::shared_ptr<Element>> StackLayout::LogicalChildren() const {
    // Copies the children into a new vector, so callers get a snapshot that later changes to
    // Children do not touch.
    return std::vector<std::shared_ptr<Element>>(children_.begin(), children_.end());
}

}  // namespace Kit
