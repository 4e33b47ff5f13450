/*
 * Defines the visibility, enablement, background and size-request properties as bindable
 * properties owned by VisualElement. Their accessors go through GetValue and SetValue, and the
 * resource dictionary is created lazily.
 */
#include "platform/kit/VisualElement.h"

namespace Kit {

// Both flags default to true, so a new element is shown and enabled until told otherwise.
const BindableProperty& VisualElement::IsVisibleProperty = BindableProperty::Create(
    "IsVisible", Runtime::TypeOf<bool>(), VisualElement::ClassType(), true);
const BindableProperty& VisualElement::IsEnabledProperty = BindableProperty::Create(
    "IsEnabled", Runtime::TypeOf<bool>(), VisualElement::ClassType(), true);
const BindableProperty& VisualElement::BackgroundColorProperty =
    BindableProperty::Create("BackgroundColor", Runtime::TypeOf<Runtime::Color>(),
                             VisualElement::ClassType(), Runtime::Color::Default());
// Width and height requests default to -1.0, so an element with no request set takes its own size.
const BindableProperty& VisualElement::WidthRequestProperty = BindableProperty::Create(
    "WidthRequest", Runtime::TypeOf<double>(), VisualElement::ClassType(), -1.0);
const BindableProperty& VisualElement::HeightRequestProperty = BindableProperty::Create(
    "HeightRequest", Runtime::TypeOf<double>(), VisualElement::ClassType(), -1.0);

ResourceDictionary& VisualElement::Resources() {
    // Made only when first asked for; readers that must not create one use ExistingResources.
    if (!resources_) {
        resources_ = std::make_unique<ResourceDictionary>();
    }
    return *resources_;
}

bool VisualElement::IsVisible() const {
    // Unbox<bool> matches the type the property was created with; each accessor below keeps the
    // same pairing.
    return GetValue(IsVisibleProperty).Unbox<bool>();
}
void VisualElement::SetIsVisible(bool value) {
    SetValue(IsVisibleProperty, value);
}
bool VisualElement::IsEnabled() const {
    return GetValue(IsEnabledProperty).Unbox<bool>();
}
void VisualElement::SetIsEnabled(bool value) {
    SetValue(IsEnabledProperty, value);
}

Runtime::Color VisualElement::BackgroundColor() const {
    return GetValue(BackgroundColorProperty).Unbox<Runtime::Color>();
}
void VisualElement::SetBackgroundColor(Runtime::Color value) {
    SetValue(BackgroundColorProperty, value);
}

double VisualElement::WidthRequest() const {
    return GetValue(WidthRequestProperty).Unbox<double>();
}
void VisualElement::SetWidthRequest(double value) {
    SetValue(WidthRequestProperty, value);
}
double VisualElement::HeightRequest() const {
    return GetValue(HeightRequestProperty).Unbox<double>();
}
void VisualElement::SetHeightRequest(double value) {
    SetValue(HeightRequestProperty, value);
}

}  // namespace Kit
