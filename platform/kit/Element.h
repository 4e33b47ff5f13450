#pragma once
// A node of the element tree: it knows its parent, carries the ids by which the front end and
// tests address it, and lists its logical children.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/BindableObject.h"

namespace Kit {

class Element : public BindableObject {
    TB_OBJECT(Element, BindableObject, "Element")

public:
    static const BindableProperty& AutomationIdProperty;
    static const BindableProperty& StyleIdProperty;

    Element() = default;

    // The element that holds this one; set when it is added, cleared when it is taken out.
    Element* Parent() const { return parent_; }
    void SetParent(Element* parent) { parent_ = parent; }

    std::optional<std::string> AutomationId() const;
    void SetAutomationId(std::optional<std::string> value);
    std::optional<std::string> StyleId() const;
    void SetStyleId(std::optional<std::string> value);

    // The elements held directly by this one, in order.
    virtual std::vector<std::shared_ptr<Element>> LogicalChildren() const { return {}; }

protected:
    // A changed callback for properties that hold a child element: the old child loses its
    // parent and the new one gets this element.
    static void OnChildPropertyChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                                       const Runtime::Object& newValue);

private:
    Element* parent_ = nullptr;
};

}  // namespace Kit
