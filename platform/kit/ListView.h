#pragma once
// A view that shows one row for each item of its items source.

#include "platform/kit/ObservableCollection.h"
#include "platform/kit/View.h"

namespace Kit {

class ListView : public View {
    TB_OBJECT(ListView, View, "ListView")

public:
    static const BindableProperty& ItemsSourceProperty;

    ListView() = default;

    std::shared_ptr<ObservableCollection> ItemsSource() const;
    void SetItemsSource(std::shared_ptr<ObservableCollection> value);
};

}  // namespace Kit
