/*
 * Walks a page's logical children to list and to resolve its controls. ShownControls gathers
 * visible views recursively: it skips hidden subtrees and descends through layouts instead of
 * listing them. TargetOf gives each control its address. FindTarget resolves an address in three
 * tiers: the page's name scope, then a depth-first search by automation id, then button text among
 * shown controls. Checked turns a match that is not a view, or sits under a hidden element, into a
 * CommandError.
 */
#include "frontend/PageTree.h"

#include <fmt/format.h>

#include <functional>

#include "frontend/Command.h"
#include "frontend/ControlText.h"
#include "platform/kit/Button.h"
#include "platform/kit/ContentView.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/ScrollView.h"
#include "platform/kit/StackLayout.h"

namespace Frontend {
namespace {

bool IsLayout(const Kit::Element& element) {
    // Only these three kinds count as layouts; any other view, even one with children, is listed
    // as a control and its children are not collected.
    return dynamic_cast<const Kit::StackLayout*>(&element) != nullptr ||
           dynamic_cast<const Kit::ScrollView*>(&element) != nullptr ||
           dynamic_cast<const Kit::ContentView*>(&element) != nullptr;
}

bool IsHidden(const Kit::Element& element) {
    // An element that is not a VisualElement has no visibility of its own, so it counts as
    // visible.
    const auto* visual = dynamic_cast<const Kit::VisualElement*>(&element);
    return visual != nullptr && !visual->IsVisible();
}

// Calls visit for every element under root in tree order; stops early when visit says so.
bool Walk(const Kit::Element& root,
          const std::function<bool(const std::shared_ptr<Kit::Element>&)>& visit) {
    for (const auto& child : root.LogicalChildren()) {
        if (!child) {
            continue;
        }
        // The traversal is pre-order: a node is visited before its children. A false from visit,
        // at this node or anywhere below it, unwinds every level of the recursion.
        if (!visit(child) || !Walk(*child, visit)) {
            return false;
        }
    }
    return true;
}

// True when element and everything above it up to page are visible.
bool IsShown(const Kit::Element& page, const Kit::Element& element) {
    // The climb stops at page, whose own visibility is not checked, or at the tree's root when
    // element is not under page.
    for (const Kit::Element* at = &element; at != nullptr && at != &page; at = at->Parent()) {
        if (IsHidden(*at)) {
            return false;
        }
    }
    return true;
}

std::string NameOf(const Kit::Element& page, const Kit::View& view) {
    const auto scope = Kit::NameScope::GetNameScope(page);
    // A page without a name scope yields an empty name, which TargetOf treats the same as having
    // no name.
    return scope ? std::string(scope->NameOf(view)) : std::string();
}

void CollectShown(const Kit::Element& page, const Kit::Element& root,
                  std::vector<ShownControl>& controls) {
    for (const auto& child : root.LogicalChildren()) {
        if (!child || IsHidden(*child)) {
            continue;
        }
        if (IsLayout(*child)) {
            CollectShown(page, *child, controls);
        } else if (auto view = std::dynamic_pointer_cast<Kit::View>(child)) {
            std::string target = TargetOf(page, *view);
            controls.push_back({std::move(view), std::move(target)});
        }
    }
}

std::shared_ptr<Kit::View> Checked(const Kit::Element& page, std::string_view target,
                                   const std::shared_ptr<Runtime::ObjectBase>& found) {
    auto view = std::dynamic_pointer_cast<Kit::View>(found);
    if (!view) {
        throw CommandError(fmt::format("'{}' on {} is a {}, not a control", target,
                                       ClassNameOf(page), ClassNameOf(*found)));
    }
    if (!IsShown(page, *view)) {
        throw CommandError(fmt::format("'{}' on {} is hidden", target, ClassNameOf(page)));
    }
    return view;
}

}  // namespace

std::vector<ShownControl> ShownControls(const Kit::Element& page) {
    std::vector<ShownControl> controls;
    CollectShown(page, page, controls);
    return controls;
}

std::string TargetOf(const Kit::Element& page, const Kit::View& view) {
    std::string name = NameOf(page, view);
    if (!name.empty()) {
        return name;
    }
    if (auto automationId = view.AutomationId(); automationId && !automationId->empty()) {
        return *automationId;
    }
    if (const auto* button = dynamic_cast<const Kit::Button*>(&view)) {
        return button->Text().value_or("");
    }
    return {};
}

std::shared_ptr<Kit::View> FindTarget(const Kit::Element& page, std::string_view target) {
    if (const auto scope = Kit::NameScope::GetNameScope(page)) {
        // A name match wins outright: if it is hidden or not a view, Checked throws instead of
        // falling back to the automation id or the button text.
        if (auto named = scope->FindByName(target)) {
            return Checked(page, target, named);
        }
    }
    std::shared_ptr<Kit::Element> found;
    // Returning false once found is set stops Walk at the first match in tree order. Hidden
    // elements are visited here too, and Checked rejects them afterwards.
    Walk(page, [&](const std::shared_ptr<Kit::Element>& element) {
        if (element->AutomationId() == target) {
            found = element;
        }
        return !found;
    });
    if (found) {
        return Checked(page, target, found);
    }
    // Only shown controls are searched here, so a button match needs no Checked. Among several
    // buttons with the same text, the first in tree order wins.
    for (const ShownControl& control : ShownControls(page)) {
        const auto* button = dynamic_cast<const Kit::Button*>(control.View.get());
        if (button != nullptr && button->Text() == target) {
            return control.View;
        }
    }
    throw CommandError(
        fmt::format("no control '{}' on {} (see 'controls')", target, ClassNameOf(page)));
}

}  // namespace Frontend
