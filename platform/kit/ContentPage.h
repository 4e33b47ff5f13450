#pragma once
// A page that shows one view, its content.

#include "platform/kit/Page.h"
#include "platform/kit/View.h"

namespace Kit {

class ContentPage : public Page {
    TB_OBJECT(ContentPage, Page, "ContentPage")

public:
    static const BindableProperty& ContentProperty;

    ContentPage() = default;

    std::shared_ptr<View> Content() const;
    void SetContent(std::shared_ptr<View> value);

    std::vector<std::shared_ptr<Element>> LogicalChildren() const override;
};

}  // namespace Kit
