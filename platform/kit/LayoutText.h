#pragma once
// Small scans of the names in a layout. They run several times for every element, on names of a
// few characters, where a plain loop beats a call into the C library.

#include <cstddef>
#include <string_view>

namespace Kit::LayoutText {

// The position of the first c in text; npos when there is none.
inline std::size_t Find(std::string_view text, char c) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// "Entry" of "app:Entry".
inline std::string_view LocalName(std::string_view name) {
    const std::size_t colon = Find(name, ':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace Kit::LayoutText
