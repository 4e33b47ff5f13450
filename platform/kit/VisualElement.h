#pragma once
// An element that is drawn: it can be hidden, has a background and carries behaviours.

#include "platform/kit/BehaviorCollection.h"
#include "platform/kit/Element.h"
#include "platform/kit/ResourceDictionary.h"
#include "platform/runtime/Color.h"

namespace Kit {

class VisualElement : public Element {
    TB_OBJECT(VisualElement, Element, "VisualElement")

public:
    static const BindableProperty& IsVisibleProperty;
    static const BindableProperty& IsEnabledProperty;
    static const BindableProperty& BackgroundColorProperty;
    static const BindableProperty& WidthRequestProperty;
    static const BindableProperty& HeightRequestProperty;

    VisualElement() : behaviors_(*this) {}

    BehaviorCollection& Behaviors() { return behaviors_; }
    const BehaviorCollection& Behaviors() const { return behaviors_; }
    // The element's own resources, made on first use.
    ResourceDictionary& Resources();
    // The element's own resources; nullptr while it has none.
    const ResourceDictionary* ExistingResources() const { return resources_.get(); }

    bool IsVisible() const;
    void SetIsVisible(bool value);
    bool IsEnabled() const;
    void SetIsEnabled(bool value);
    Runtime::Color BackgroundColor() const;
    void SetBackgroundColor(Runtime::Color value);
    // -1 asks for the size the element would take by itself.
    double WidthRequest() const;
    void SetWidthRequest(double value);
    double HeightRequest() const;
    void SetHeightRequest(double value);

private:
    BehaviorCollection behaviors_;
    std::unique_ptr<ResourceDictionary> resources_;
};

}  // namespace Kit
