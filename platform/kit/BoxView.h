#pragma once
// A view that fills its space with one colour.

#include "platform/kit/View.h"

namespace Kit {

class BoxView : public View {
    TB_OBJECT(BoxView, View, "BoxView")

public:
    static const BindableProperty& ColorProperty;

    BoxView() = default;

    Runtime::Color Color() const;
    void SetColor(Runtime::Color value);
};

}  // namespace Kit
