#pragma once
// An ordered list of shared kit objects, the shape of the collections that elements expose
// (children, behaviours, gesture recognizers). A derived list reacts to additions and removals.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace Kit {

template <class T>
class ObjectList {
public:
    using Item = std::shared_ptr<T>;

    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    virtual ~ObjectList() = default;

    // Appends item once OnAdding accepted it. Throws ArgumentNullException for nullptr, and
    // whatever OnAdding throws, in which case the list is unchanged.
    void Add(Item item) {
        if (!item) {
            throw Runtime::ArgumentNullException("Value cannot be null. (Parameter 'item')");
        }
        OnAdding(*item);
        items_.push_back(std::move(item));
    }
    // Removes the first occurrence of item; false when it is absent.
    bool Remove(const Item& item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) {
            return false;
        }
        Item removed = std::move(*it);
        items_.erase(it);
        OnRemoved(*removed);
        return true;
    }
    void Clear() {
        std::vector<Item> removed;
        removed.swap(items_);
        for (const auto& item : removed) {
            OnRemoved(*item);
        }
    }
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws ArgumentOutOfRangeException outside 0..Count()-1.
    const Item& At(int index) const {
        if (index < 0 || index >= Count()) {
            throw Runtime::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection. (Parameter 'index')");
        }
        return items_[static_cast<std::size_t>(index)];
    }
    bool Contains(const Item& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    virtual void OnAdding(T&) {}
    virtual void OnRemoved(T&) {}

private:
    std::vector<Item> items_;
};

}  // namespace Kit
