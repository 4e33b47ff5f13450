#pragma once
// A view that shows a text and raises Clicked when the person presses it.

#include "platform/kit/EventArgs.h"
#include "platform/kit/View.h"

namespace Kit {

class Button : public View {
    TB_OBJECT(Button, View, "Button")

public:
    static const BindableProperty& TextProperty;
    static const BindableProperty& TextColorProperty;

    Button() = default;

    std::optional<std::string> Text() const;
    void SetText(std::optional<std::string> value);
    Runtime::Color TextColor() const;
    void SetTextColor(Runtime::Color value);

    // Called by the front end for a press; raises Clicked with this button as the sender unless
    // the button is disabled. Handler exceptions pass through.
    void SendClicked();

    Runtime::Event<const Runtime::Object&, const EventArgs&> Clicked;
};

}  // namespace Kit
