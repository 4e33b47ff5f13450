/*
 * Parses the layout's own copy of its text in place with pugixml and lays the tree out flat. A
 * first pass counts elements, text nodes and attributes so that both vectors are reserved once. A
 * second pass fills them, storing spans into the vectors and views into the buffer. Error maps
 * such a view back to a line and column by scanning the original text up to its offset.
 */
#include "platform/kit/ParsedLayout.h"

#include <cstddef>
#include <functional>
#include <pugixml.hpp>
#include <utility>

namespace Kit {
namespace {

// Count and Fill both keep only elements and these two kinds of text, so the two passes agree on
// which children exist.
bool IsText(pugi::xml_node_type type) {
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// pugixml's accessors are calls into the library: each loop here makes as few as it can.
void Count(pugi::xml_node element, std::size_t& nodes, std::size_t& attributes) {
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        ++attributes;
    }
    // These must be the same children Fill keeps. Counting fewer would leave the reservation too
    // small, and a reallocation would move the vectors out from under spans already stored.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_element) {
            ++nodes;
            Count(child, nodes, attributes);
        } else if (IsText(type)) {
            ++nodes;
        }
    }
}

// Fills node from element; nodes and attributes are reserved to their counted sizes, so that the
// spans into them stay valid.
void Fill(LayoutNode& node, pugi::xml_node element, std::vector<LayoutNode>& nodes,
          std::vector<LayoutAttribute>& attributes) {
    node.IsElement = true;
    node.Name = element.name();
    node.Value = element.child_value();
    // A node's attributes are appended together before any child is filled, so they form one
    // contiguous tail that starts at firstAttribute.
    const std::size_t firstAttribute = attributes.size();
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        attributes.push_back({attribute.name(), attribute.value()});
    }
    node.Attributes = {attributes.data() + firstAttribute, attributes.size() - firstAttribute};
    // Siblings first, side by side, then what each element holds after them.
    const std::size_t firstChild = nodes.size();
    // First pass: a placeholder for every kept child, so siblings sit side by side before any
    // grandchild is appended.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_element) {
            nodes.emplace_back().IsElement = true;
        } else if (IsText(type)) {
            nodes.emplace_back().Value = child.value();
        }
    }
    node.Children = {nodes.data() + firstChild, nodes.size() - firstChild};
    std::size_t next = firstChild;
    // Second pass over the same children, skipping text placeholders to find each element's slot.
    // With children text, element, text, element, next moves from 0 to 1 and fills 1, then moves
    // from 2 to 3 and fills 3.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            while (!nodes[next].IsElement) {
                ++next;
            }
            // The reference to nodes[next] stays valid while the recursive call appends
            // grandchildren only because nodes was reserved to its counted size.
            Fill(nodes[next++], child, nodes, attributes);
        }
    }
}

}  // namespace

ParsedLayout::ParsedLayout(std::string_view text, std::string_view resourceName)
    : text_(text), resourceName_(resourceName), buffer_(text) {
    // Needed only to build the tree: the text it points into is buffer_.
    pugi::xml_document document;
    // In-place parsing writes into buffer_ and leaves the names and values pointing into it, which
    // is why the tree's views lie in buffer_ and not in text_.
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The zero-length view at the error offset carries only a position, which Error turns into
        // a line and column.
        throw Error(LayoutError::XmlSyntax, std::string_view(buffer_).substr(result.offset, 0),
                    result.description());
    }
    const pugi::xml_node root = document.document_element();
    // Starts at 1 for the root itself, which Count does not count; it counts only what lies below.
    std::size_t nodes = 1;
    std::size_t attributes = 0;
    Count(root, nodes, attributes);
    nodes_.reserve(nodes);
    attributes_.reserve(attributes);
    // The root is emplaced first, so Root() can return nodes_.front().
    Fill(nodes_.emplace_back(), root, nodes_, attributes_);
}

bool ParsedLayout::Contains(std::string_view place) const {
    // std::less gives a total order on pointers, so comparing a view from any other string with
    // buffer_ is well defined. The end counts as inside, so a zero-length view at the end of the
    // text still gets a place.
    const std::less<const char*> before;
    const char* begin = buffer_.data();
    const char* end = begin + buffer_.size();
    return !before(place.data(), begin) && !before(end, place.data());
}

LayoutLoadException ParsedLayout::Error(LayoutError error, std::string_view place,
                                        std::string description) const {
    int line = 0;
    int column = 0;
    // Places outside the buffer, a null one included, get line and column 0.
    if (Contains(place) && place.data() != nullptr) {
        line = 1;
        column = 1;
        const auto offset = static_cast<std::size_t>(place.data() - buffer_.data());
        for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;  // count characters, not the continuation bytes of UTF-8
            }
        }
    }
    return {error, resourceName_, line, column, std::move(description)};
}

}  // namespace Kit
