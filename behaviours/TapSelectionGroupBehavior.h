#pragma once
// Makes a view a member of a selection group: a tap on it selects it and every member that joined
// the group before it, clears the members after it, and records its place (from 1) on it and on
// the members after it. Members with the same GroupName form a group.
//
// Every write of the pass goes through IsSelected, whose callback runs a nested pass for each
// member it turns on; nested passes only ever find their earlier members already selected, so the
// final state is that of a single pass (at most k + 1 passes for a tap on place k).
//
// When a modal push covers a page, the members attached to views on that page leave their list
// for good, since the flow never returns to a covered page: places count only the members of the
// pages still shown (or of views on no page). A member that left stands in no list; a pass for it
// changes nothing but its own IsSelected, and a new group name puts it in no list.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/Behavior.h"
#include "platform/kit/TapGestureRecognizer.h"
#include "platform/kit/View.h"

namespace Kit {
class Page;
}  // namespace Kit

namespace Tallowbrook {

class TapSelectionGroupBehavior : public Kit::Behavior<Kit::View> {
    TB_OBJECT(TapSelectionGroupBehavior, Kit::Behavior<Kit::View>,
              "Tallowbrook.TapSelectionGroupBehavior")

public:
    using MemberList = std::vector<TapSelectionGroupBehavior*>;
    using GroupMap = std::map<std::string, MemberList, std::less<>>;

    // The members without a group name (null or empty), in joining order; one list for the app.
    static const MemberList& UngroupedMembers() { return ungroupedMembers_; }
    // The named groups' members, in joining order; a name with no member is absent.
    static const GroupMap& Groups() { return groups_; }

    static const Kit::BindableProperty& GroupNameProperty;
    static const Kit::BindableProperty& SelectedPositionProperty;
    static const Kit::BindableProperty& IsSelectedProperty;

    // Null or empty for no group; a change moves the member to the end of its new list.
    std::optional<std::string> GroupName() const;
    void SetGroupName(std::optional<std::string> value);
    // The place (from 1) chosen by the latest pass over this member's list; 0 before it.
    std::int32_t SelectedPosition() const;
    void SetSelectedPosition(std::int32_t value);
    // Turning it on, by a tap or any write, runs the selection pass for this member.
    bool IsSelected() const;
    void SetIsSelected(bool value);

    // Joins the end of UngroupedMembers.
    TapSelectionGroupBehavior();
    // Leaves its list, so that no list holds a destroyed member.
    ~TapSelectionGroupBehavior() override;

protected:
    // Also watches, class-wide, the pages that the current application's navigation covers.
    void OnAttachedTo(Kit::View& view) override;
    // Throws NullReferenceException when the behaviour was never attached.
    void OnDetachingFrom(Kit::View& view) override;

private:
    void OnTapped(const Runtime::Object& sender, const Kit::EventArgs& args);
    static void OnGroupNameChanged(Kit::BindableObject& bindable, const Runtime::Object& oldValue,
                                   const Runtime::Object& newValue);
    static void OnIsSelectedChanged(Kit::BindableObject& bindable, const Runtime::Object& oldValue,
                                    const Runtime::Object& newValue);

    static void OnPageDisappearing(Kit::Page& page);
    static void LeaveForGood(const Kit::Element& element);

    static MemberList& ListOf(const std::optional<std::string>& groupName);
    static void Leave(TapSelectionGroupBehavior& member,
                      const std::optional<std::string>& groupName);

    static MemberList& ungroupedMembers_;
    static GroupMap& groups_;

    // The recognizer of the latest attach; a detach leaves it here.
    std::shared_ptr<Kit::TapGestureRecognizer> tapRecognizer_;
    // Set when a page holding its view was covered; from then on it stands in no list.
    bool hasLeft_ = false;
};

}  // namespace Tallowbrook
