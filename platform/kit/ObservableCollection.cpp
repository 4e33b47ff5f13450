/*
 * Keeps the values in a vector. Add and Clear change it first and then raise CollectionChanged, so
 * observers read the new contents.
 */
#include "platform/kit/ObservableCollection.h"

#include <utility>

namespace Kit {

void ObservableCollection::Add(Runtime::Object item) {
    items_.push_back(std::move(item));
    CollectionChanged.Invoke(*this);
}

void ObservableCollection::Clear() {
    // Clear raises CollectionChanged even when the collection was already empty.
    items_.clear();
    CollectionChanged.Invoke(*this);
}

const Runtime::Object& ObservableCollection::At(int index) const {
    if (index < 0 || index >= Count()) {
        throw Runtime::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection. (Parameter 'index')");
    }
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace Kit
