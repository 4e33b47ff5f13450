#pragma once
// An ordered collection of values that tells its observers when it changes; the rows of a list.

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace Kit {

class ObservableCollection : public Runtime::ObjectBase {
    TB_OBJECT(ObservableCollection, Runtime::ObjectBase, "ObservableCollection")

public:
    ObservableCollection() = default;

    // Appends item, text or any other value, and raises CollectionChanged.
    void Add(Runtime::Object item);
    // Empties the collection and raises CollectionChanged.
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws ArgumentOutOfRangeException outside 0..Count()-1.
    const Runtime::Object& At(int index) const;
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    Runtime::Event<ObservableCollection&> CollectionChanged;

private:
    std::vector<Runtime::Object> items_;
};

}  // namespace Kit
