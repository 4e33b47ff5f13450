/*
 * Gives every element its two id properties and the shared changed callback that keeps a child's
 * parent pointer in step with the property that holds the child.
 */
#include "platform/kit/Element.h"

namespace Kit {

const BindableProperty& Element::AutomationIdProperty = BindableProperty::Create(
    "AutomationId", Runtime::TypeOf<std::string>(), Element::ClassType(), nullptr);
const BindableProperty& Element::StyleIdProperty = BindableProperty::Create(
    "StyleId", Runtime::TypeOf<std::string>(), Element::ClassType(), nullptr);

std::optional<std::string> Element::AutomationId() const {
    return GetValue(AutomationIdProperty).AsText();
}

void Element::SetAutomationId(std::optional<std::string> value) {
    SetValue(AutomationIdProperty, std::move(value));
}

std::optional<std::string> Element::StyleId() const {
    return GetValue(StyleIdProperty).AsText();
}

void Element::SetStyleId(std::optional<std::string> value) {
    SetValue(StyleIdProperty, std::move(value));
}

// The parent pointer does not own the parent. The old child is detached first, then the new one
// attached; a side that is empty or not an Element is skipped.
void Element::OnChildPropertyChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                                     const Runtime::Object& newValue) {
    if (auto old = oldValue.As<Element>()) {
        old->SetParent(nullptr);
    }
    if (auto child = newValue.As<Element>()) {
        child->SetParent(static_cast<Element*>(&bindable));
    }
}

}  // namespace Kit
