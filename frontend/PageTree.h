// The controls of a page as the front end sees them: the visible ones in tree order, each with
// the target by which a command addresses it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/Element.h"
#include "platform/kit/View.h"

namespace Frontend {

struct ShownControl {
    std::shared_ptr<Kit::View> View;
    std::string Target;  // empty when the control cannot be addressed
};

// The visible controls under page, in tree order. Layouts (stacks, scroll and content views)
// are walked through, not listed; a hidden element hides everything under it.
std::vector<ShownControl> ShownControls(const Kit::Element& page);

// The target of view on page: its name in the page's name scope, else its automation id, else
// (for a button) its text; empty when it has none of these.
std::string TargetOf(const Kit::Element& page, const Kit::View& view);

// The control that target addresses on page: the element of that name, else the first with that
// automation id, else the first visible button with exactly that text. Throws CommandError when
// nothing matches, or the match is hidden or is not a control.
std::shared_ptr<Kit::View> FindTarget(const Kit::Element& page, std::string_view target);

}  // namespace Frontend
