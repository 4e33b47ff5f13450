#pragma once
// A layout's text parsed into a tree of nodes, and the places in it: every name and value is a
// view into the layout's own copy of the text, which tells where it stands in the original for an
// error's line and column. Read-only once made, so one can serve many loads.

#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/LayoutLoadException.h"
#include "platform/kit/LayoutNode.h"

namespace Kit {

class ParsedLayout {
public:
    // text must outlive the parsed layout; resourceName names it in errors. Throws
    // LayoutLoadException at the place of the first syntax error.
    ParsedLayout(std::string_view text, std::string_view resourceName);
    ParsedLayout(const ParsedLayout&) = delete;
    ParsedLayout& operator=(const ParsedLayout&) = delete;

    const LayoutNode& Root() const { return nodes_.front(); }
    // True when place is a name or value of the layout.
    bool Contains(std::string_view place) const;
    // The failure at place, with its line and column when the layout contains it.
    LayoutLoadException Error(LayoutError error, std::string_view place,
                              std::string description) const;

private:
    std::string_view text_;
    std::string resourceName_;
    std::string buffer_;  // parsed in place: the tree's names and values lie in it
    // The tree, its root first; each node's children and attributes lie side by side. Filled
    // once to its counted size, so that the spans into them stay valid.
    std::vector<LayoutNode> nodes_;
    std::vector<LayoutAttribute> attributes_;
};

}  // namespace Kit
