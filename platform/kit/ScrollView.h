#pragma once
// A view that holds one other view and scrolls it when it does not fit.

#include "platform/kit/View.h"

namespace Kit {

class ScrollView : public View {
    TB_OBJECT(ScrollView, View, "ScrollView")

public:
    static const BindableProperty& ContentProperty;

    ScrollView() = default;

    std::shared_ptr<View> Content() const;
    void SetContent(std::shared_ptr<View> value);

    std::vector<std::shared_ptr<Element>> LogicalChildren() const override;
};

}  // namespace Kit
