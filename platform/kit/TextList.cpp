/*
 * Bounds-checked access and linear search over a vector of strings, converting between the list's
 * int positions and the vector's size_t indexes.
 */
#include "platform/kit/TextList.h"

#include <algorithm>

#include "platform/runtime/Exceptions.h"

namespace Kit {

const std::string& TextList::At(int index) const {
    if (index < 0 || index >= Count()) {
        throw Runtime::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection. (Parameter 'index')");
    }
    return items_[static_cast<std::size_t>(index)];
}

int TextList::IndexOf(const std::string& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    // Example: in {"a","b","a"}, "a" gives 0.
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

}  // namespace Kit
