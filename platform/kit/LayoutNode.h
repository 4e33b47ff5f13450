#pragma once
// A parsed layout as the loader walks it: elements and runs of text, with every name and value
// measured once. Names and values are views into the parsed layout's text.

#include <span>
#include <string_view>

namespace Kit {

struct LayoutAttribute {
    std::string_view Name;
    std::string_view Value;
};

struct LayoutNode {
    bool IsElement = false;
    std::string_view Name;   // an element's tag; empty for text
    std::string_view Value;  // text's own; an element's first run of text, else empty
    std::span<const LayoutAttribute> Attributes;
    std::span<const LayoutNode> Children;  // elements and text, in order

    // The attribute of that name; null when there is none.
    const LayoutAttribute* Attribute(std::string_view name) const {
        for (const LayoutAttribute& attribute : Attributes) {
            if (attribute.Name == name) {
                return &attribute;
            }
        }
        return nullptr;
    }
};

}  // namespace Kit
