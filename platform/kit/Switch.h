#pragma once
// A view with two states, on and off. Toggled follows every real change of IsToggled.

#include "platform/kit/ToggledEventArgs.h"
#include "platform/kit/View.h"

namespace Kit {

class Switch : public View {
    TB_OBJECT(Switch, View, "Switch")

public:
    static const BindableProperty& IsToggledProperty;

    Switch() = default;

    bool IsToggled() const;
    void SetIsToggled(bool value);

    Runtime::Event<const Runtime::Object&, const ToggledEventArgs&> Toggled;

private:
    static void OnIsToggledChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                                   const Runtime::Object& newValue);
};

}  // namespace Kit
