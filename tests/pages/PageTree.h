#pragma once
// Walks what a page shows: its elements in tree order, named ones, and buttons by their text.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/Button.h"
#include "platform/kit/Element.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

inline void ForEachElement(const Kit::Element& root,
                           const std::function<void(const std::shared_ptr<Kit::Element>&)>& visit) {
    for (const auto& child : root.LogicalChildren()) {
        visit(child);
        ForEachElement(*child, visit);
    }
}

// The names that page's layout gave elements of its tree, in tree order.
inline std::vector<std::string> NamedElements(const Kit::Element& page) {
    std::vector<std::string> names;
    const auto scope = Kit::NameScope::GetNameScope(page);
    ForEachElement(page, [&](const std::shared_ptr<Kit::Element>& element) {
        if (scope) {
            if (const std::string_view name = scope->NameOf(*element); !name.empty()) {
                names.emplace_back(name);
            }
        }
    });
    return names;
}

template <class T>
std::vector<std::shared_ptr<T>> ElementsOf(const Kit::Element& page) {
    std::vector<std::shared_ptr<T>> found;
    ForEachElement(page, [&](const std::shared_ptr<Kit::Element>& element) {
        if (auto typed = std::dynamic_pointer_cast<T>(element)) {
            found.push_back(std::move(typed));
        }
    });
    return found;
}

// The page's button that shows text; nullptr when there is none.
inline std::shared_ptr<Kit::Button> ButtonWithText(const Kit::Element& page,
                                                   std::string_view text) {
    for (const auto& button : ElementsOf<Kit::Button>(page)) {
        if (button->Text() == text) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace Tallowbrook
