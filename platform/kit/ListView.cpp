/*
 * Backs ListView's items source with a bindable property of ObservableCollection type, declared
 * for ListView, which the getter and setter read and write through GetValue and SetValue.
 */
#include "platform/kit/ListView.h"

namespace Kit {

const BindableProperty& ListView::ItemsSourceProperty = BindableProperty::Create(
    "ItemsSource", ObservableCollection::ClassType(), ListView::ClassType(), nullptr);

std::shared_ptr<ObservableCollection> ListView::ItemsSource() const {
    return GetValue(ItemsSourceProperty).As<ObservableCollection>();
}

void ListView::SetItemsSource(std::shared_ptr<ObservableCollection> value) {
    SetValue(ItemsSourceProperty, std::move(value));
}

}  // namespace Kit
