#pragma once
// An ordered list of texts, such as a picker's items.

#include <string>
#include <utility>
#include <vector>

namespace Kit {

class TextList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws ArgumentOutOfRangeException outside 0..Count()-1.
    const std::string& At(int index) const;
    void Add(std::string item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }
    // The index of the first item equal to item, or -1.
    int IndexOf(const std::string& item) const;
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::string> items_;
};

}  // namespace Kit
