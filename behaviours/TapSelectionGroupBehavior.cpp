/*
 * Keeps process-wide registries of selection-group members and runs the selection pass on them.
 * Members join the ungrouped list when constructed and move between lists through the GroupName
 * callback. They leave on destruction, or when LeaveForGood walks the element tree of a page that
 * is disappearing. ListOf maps a name to its list, and Leave removes a member and erases a named
 * group once it is empty. A tap writes IsSelected false and then true, and the IsSelected callback
 * walks the member's list in order, writing IsSelected and SelectedPosition on each entry.
 * hasLeft_ stops the destructor and both callbacks for a member that left for good.
 */
#include "behaviours/TapSelectionGroupBehavior.h"

#include <vector>

#include "platform/kit/Application.h"

namespace Tallowbrook {
namespace {

using TappedHandler = Runtime::Delegate<const Runtime::Object&, const Kit::EventArgs&>;
using PageHandler = Runtime::Delegate<Kit::Page&>;

// A null name and an empty name both mean the ungrouped list, so SetGroupName("") and
// SetGroupName(std::nullopt) put a member in the same place.
bool IsUngrouped(const std::optional<std::string>& groupName) {
    return !groupName || groupName->empty();
}

}  // namespace

// The registries are never destroyed: a member owned by another process-wide object may be
// destroyed after every static of this file, and it still leaves its list.
TapSelectionGroupBehavior::MemberList& TapSelectionGroupBehavior::ungroupedMembers_ =
    *new MemberList();
TapSelectionGroupBehavior::GroupMap& TapSelectionGroupBehavior::groups_ = *new GroupMap();

// The default is null, so a new member counts as ungrouped, which matches the constructor's push
// into ungroupedMembers_.
const Kit::BindableProperty& TapSelectionGroupBehavior::GroupNameProperty =
    Kit::BindableProperty::Create(
        "GroupName", Runtime::TypeOf<std::string>(), ClassType(), nullptr, Kit::BindingMode::OneWay,
        nullptr, &TapSelectionGroupBehavior::OnGroupNameChanged, nullptr, nullptr, nullptr);
// Stays 0 until a pass over the member's list writes a place.
const Kit::BindableProperty& TapSelectionGroupBehavior::SelectedPositionProperty =
    Kit::BindableProperty::Create("SelectedPosition", Runtime::TypeOf<std::int32_t>(), ClassType(),
                                  std::int32_t{0}, Kit::BindingMode::OneWay, nullptr, nullptr,
                                  nullptr, nullptr, nullptr);
// The callback returns at once for false, so only a write of true starts a pass.
const Kit::BindableProperty& TapSelectionGroupBehavior::IsSelectedProperty =
    Kit::BindableProperty::Create(
        "IsSelected", Runtime::TypeOf<bool>(), ClassType(), false, Kit::BindingMode::OneWay,
        nullptr, &TapSelectionGroupBehavior::OnIsSelectedChanged, nullptr, nullptr, nullptr);

std::optional<std::string> TapSelectionGroupBehavior::GroupName() const {
    return GetValue(GroupNameProperty).AsText();
}

void TapSelectionGroupBehavior::SetGroupName(std::optional<std::string> value) {
    SetValue(GroupNameProperty, std::move(value));
}

std::int32_t TapSelectionGroupBehavior::SelectedPosition() const {
    return GetValue(SelectedPositionProperty).Unbox<std::int32_t>();
}

void TapSelectionGroupBehavior::SetSelectedPosition(std::int32_t value) {
    SetValue(SelectedPositionProperty, value);
}

bool TapSelectionGroupBehavior::IsSelected() const {
    return GetValue(IsSelectedProperty).Unbox<bool>();
}

void TapSelectionGroupBehavior::SetIsSelected(bool value) {
    SetValue(IsSelectedProperty, value);
}

// Joins before any GroupName is set; a later SetGroupName moves it through OnGroupNameChanged.
TapSelectionGroupBehavior::TapSelectionGroupBehavior() {
    ungroupedMembers_.push_back(this);
}

TapSelectionGroupBehavior::~TapSelectionGroupBehavior() {
    // A member that left for good is in no list, and its named group may already be erased, so
    // ListOf's at() would throw here.
    if (!hasLeft_) {
        Leave(*this, GroupName());
    }
}

void TapSelectionGroupBehavior::OnAttachedTo(Kit::View& view) {
    // A fresh recognizer on each attach; it replaces any earlier one held in tapRecognizer_.
    tapRecognizer_ = std::make_shared<Kit::TapGestureRecognizer>();
    tapRecognizer_->Tapped.Add(TappedHandler::Bind<&TapSelectionGroupBehavior::OnTapped>(this));
    view.GestureRecognizers().Add(tapRecognizer_);
    // One class-wide subscription per application, kept single by removing it first. The handler
    // is static, so it never points at a destroyed member.
    if (Kit::Application* application = Kit::Application::Current()) {
        const auto handler = PageHandler::Static<&TapSelectionGroupBehavior::OnPageDisappearing>();
        application->PageDisappearing.Remove(handler);
        application->PageDisappearing.Add(handler);
    }
}

void TapSelectionGroupBehavior::OnDetachingFrom(Kit::View& view) {
    view.GestureRecognizers().Remove(tapRecognizer_);
    if (!tapRecognizer_) {
        throw Runtime::NullReferenceException();
    }
    tapRecognizer_->Tapped.Remove(TappedHandler::Bind<&TapSelectionGroupBehavior::OnTapped>(this));
}

void TapSelectionGroupBehavior::OnTapped(const Runtime::Object& /*sender*/,
                                         const Kit::EventArgs& /*args*/) {
    // Clearing first makes the second write a change, so every tap runs the pass.
    SetIsSelected(false);
    SetIsSelected(true);
}

void TapSelectionGroupBehavior::OnGroupNameChanged(Kit::BindableObject& bindable,
                                                   const Runtime::Object& oldValue,
                                                   const Runtime::Object& newValue) {
    auto& member = dynamic_cast<TapSelectionGroupBehavior&>(bindable);
    if (member.hasLeft_) {
        return;
    }
    // oldValue names the list the member is in now. The member leaves that list first, which may
    // erase an emptied group, and then joins the end of the new list; operator[] recreates the
    // group when needed.
    Leave(member, oldValue.AsText());
    const std::optional<std::string> newName = newValue.AsText();
    if (IsUngrouped(newName)) {
        ungroupedMembers_.push_back(&member);
    } else {
        groups_[*newName].push_back(&member);
    }
}

void TapSelectionGroupBehavior::OnIsSelectedChanged(Kit::BindableObject& bindable,
                                                    const Runtime::Object& /*oldValue*/,
                                                    const Runtime::Object& newValue) {
    if (!newValue.Unbox<bool>()) {
        return;
    }
    auto& member = dynamic_cast<TapSelectionGroupBehavior&>(bindable);
    if (member.hasLeft_) {
        return;
    }
    // The list comes from the member's current name. Every ungrouped member shares the one
    // ungrouped list, so together they act as a single group.
    const MemberList& list = ListOf(member.GroupName());
    bool found = false;
    std::int32_t place = 1;
    std::int32_t chosen = 0;
    // By index: the writes below run nested passes over this same list, which never change it.
    for (std::size_t i = 0; i < list.size(); ++i, ++place) {
        TapSelectionGroupBehavior& entry = *list[i];
        // Entries before the member are turned on and entries after it are turned off. Each
        // turn-on that changes a value runs a nested pass for that entry.
        if (&entry != &member && !found) {
            entry.SetIsSelected(true);
        }
        if (&entry == &member) {
            found = true;
            entry.SetIsSelected(true);
            chosen = place;
        }
        if (&entry != &member && found) {
            entry.SetIsSelected(false);
        }
        // chosen is 0 for entries before the member and its place from the member on. For A,B,C,D
        // with a tap on C, the final positions are A 0, B 0, C 3 and D 3.
        entry.SetSelectedPosition(chosen);
    }
}

// A static handler for the application's PageDisappearing event, subscribed once in OnAttachedTo.
void TapSelectionGroupBehavior::OnPageDisappearing(Kit::Page& page) {
    LeaveForGood(page);
}

// The members attached to element and to the elements below it leave their lists.
void TapSelectionGroupBehavior::LeaveForGood(const Kit::Element& element) {
    // Only visual elements carry behaviours, but every element is descended through its logical
    // children, so members on nested views leave too.
    if (const auto* visual = dynamic_cast<const Kit::VisualElement*>(&element)) {
        for (const auto& behavior : visual->Behaviors()) {
            auto* member = dynamic_cast<TapSelectionGroupBehavior*>(behavior.get());
            if (member != nullptr && !member->hasLeft_) {
                Leave(*member, member->GroupName());
                // Set after Leave, so that Leave still finds the member's list.
                member->hasLeft_ = true;
            }
        }
    }
    for (const auto& child : element.LogicalChildren()) {
        LeaveForGood(*child);
    }
}

TapSelectionGroupBehavior::MemberList& TapSelectionGroupBehavior::ListOf(
    const std::optional<std::string>& groupName) {
    if (IsUngrouped(groupName)) {
        return ungroupedMembers_;
    }
    // A grouped member that has not left always has its list: only the constructor, the
    // destructor, the name's callback and a covered page change the lists.
    return groups_.at(*groupName);
}

void TapSelectionGroupBehavior::Leave(TapSelectionGroupBehavior& member,
                                      const std::optional<std::string>& groupName) {
    MemberList& list = ListOf(groupName);
    // Removes every pointer equal to member; a member that is not in the list leaves it unchanged.
    std::erase(list, &member);
    if (!IsUngrouped(groupName) && list.empty()) {
        // Erasing empty named groups keeps every name in Groups() tied to at least one member.
        groups_.erase(*groupName);
    }
}

}  // namespace Tallowbrook
