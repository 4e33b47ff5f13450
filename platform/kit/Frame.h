#pragma once
// A content view drawn with a border.

#include "platform/kit/ContentView.h"
#include "platform/runtime/Color.h"

namespace Kit {

class Frame : public ContentView {
    TB_OBJECT(Frame, ContentView, "Frame")

public:
    static const BindableProperty& BorderColorProperty;

    Frame() = default;

    Runtime::Color BorderColor() const;
    void SetBorderColor(Runtime::Color value);
};

}  // namespace Kit
