#pragma once
// A view that holds one other view, its content.

#include "platform/kit/View.h"

namespace Kit {

class ContentView : public View {
    TB_OBJECT(ContentView, View, "ContentView")

public:
    static const BindableProperty& ContentProperty;

    ContentView() = default;

    std::shared_ptr<View> Content() const;
    void SetContent(std::shared_ptr<View> value);

    std::vector<std::shared_ptr<Element>> LogicalChildren() const override;
};

}  // namespace Kit
