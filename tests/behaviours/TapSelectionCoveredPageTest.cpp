// Members on a page that a modal push covers leave their lists for good; every other member
// keeps its place.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviours/TapSelectionGroupBehavior.h"
#include "platform/kit/Application.h"
#include "platform/kit/BoxView.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/StackLayout.h"
#include "platform/runtime/RunLoop.h"

namespace Tallowbrook {
namespace {

using Members = TapSelectionGroupBehavior::MemberList;

// A page with a row of views, each with its own member attached, as a layout builds it.
struct RowPage {
    std::shared_ptr<Kit::ContentPage> page = std::make_shared<Kit::ContentPage>();
    std::vector<std::shared_ptr<Kit::BoxView>> views;
    std::vector<std::shared_ptr<TapSelectionGroupBehavior>> members;

    // Builds count views in one StackLayout with a member per view, all named groupName. The name
    // is set before the member is attached, so List() returns members in the same order that the
    // tests expect the group to hold them.
    RowPage(const std::optional<std::string>& groupName, int count) {
        auto row = std::make_shared<Kit::StackLayout>();
        for (int i = 0; i < count; ++i) {
            auto member = std::make_shared<TapSelectionGroupBehavior>();
            member->SetGroupName(groupName);
            auto view = std::make_shared<Kit::BoxView>();
            view->Behaviors().Add(member);
            row->Children().Add(view);
            views.push_back(std::move(view));
            members.push_back(std::move(member));
        }
        page->SetContent(row);
    }
    // Sends a tap through the view's first gesture recognizer, which is the one its attached
    // member added.
    void Tap(std::size_t index) const {
        std::dynamic_pointer_cast<Kit::TapGestureRecognizer>(
            views[index]->GestureRecognizers().At(0))
            ->SendTapped(*views[index]);
    }
    // Returns raw member pointers in construction order, in the same form as the group's
    // MemberList, so the two compare directly.
    Members List() const {
        Members list;
        for (const auto& member : members) {
            list.push_back(member.get());
        }
        return list;
    }
};

class TapSelectionCoveredPageTest : public testing::Test {
protected:
    // Runs the main loop until it is idle, so anything the pushes left queued finishes before the
    // next test builds its pages.
    ~TapSelectionCoveredPageTest() override { Runtime::RunLoop::Main().RunUntilIdle(); }

    // Each test names its group after itself, so that process-wide registries from earlier tests
    // cannot change the counts here.
    static std::string GroupName() {
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // at() throws when the group is absent, so tests that expect a group to be gone check
    // Groups().contains instead.
    const Members& Group() const { return TapSelectionGroupBehavior::Groups().at(GroupName()); }
    void Push(const RowPage& page) { app->Navigation().PushModalAsync(page.page); }

    std::shared_ptr<Kit::Application> app = std::make_shared<Kit::Application>();
};

TEST_F(TapSelectionCoveredPageTest, ASecondVisitCountsOnlyItsOwnMembers) {
    RowPage first(GroupName(), 5);
    app->SetMainPage(first.page);
    first.Tap(2);
    RowPage second(GroupName(), 5);
    // Both pages' members share the name, so until a push covers the first page the group holds 5
    // + 5 = 10 members.
    EXPECT_EQ(Group().size(), 10U);
    Push(second);
    // Pushing second covers first, so the group now holds only second's five members, in their
    // joining order.
    EXPECT_EQ(Group(), second.List());

    second.Tap(3);
    for (std::size_t i = 0; i < 5; ++i) {
        // Index 3 is place 4: members 0 to 3 are selected, places before it get position 0 and
        // places from it on get 4.
        EXPECT_EQ(second.members[i]->IsSelected(), i <= 3) << i;
        EXPECT_EQ(second.members[i]->SelectedPosition(), i < 3 ? 0 : 4) << i;
    }
    // The covered page keeps what it showed last.
    EXPECT_TRUE(first.members[2]->IsSelected());
    // The earlier tap on index 2 (place 3) left position 3, and leaving the list froze that value.
    EXPECT_EQ(first.members[2]->SelectedPosition(), 3);

    RowPage third(GroupName(), 2);
    // Pushing third covers second, so second's members leave as well and only third's two remain.
    Push(third);
    EXPECT_EQ(Group(), third.List());
}

TEST_F(TapSelectionCoveredPageTest, OnlyTheCoveredPagesMembersLeaveAndTheOthersKeepTheirOrder) {
    RowPage shown(GroupName(), 2);
    app->SetMainPage(shown.page);
    // The loose member sits on no view and so on no page, which means no push can take it out of
    // the group.
    auto loose = std::make_shared<TapSelectionGroupBehavior>();
    loose->SetGroupName(GroupName());
    RowPage ungrouped(std::nullopt, 2);
    RowPage next(GroupName(), 2);
    // The pushed page covers shown, so only shown's two members leave; loose and next keep their
    // joining order.
    Push(ungrouped);
    EXPECT_EQ(Group(), (Members{loose.get(), next.members[0].get(), next.members[1].get()}));

    // The ungrouped list is process-wide and keeps entries from other tests, so only its last two
    // entries are compared.
    const auto& all = TapSelectionGroupBehavior::UngroupedMembers();
    EXPECT_EQ(Members(all.end() - 2, all.end()), ungrouped.List());
    // Pushing next covers the ungrouped page, so its members also leave the ungrouped list.
    Push(next);
    for (const auto& member : ungrouped.members) {
        EXPECT_EQ(std::find(all.begin(), all.end(), member.get()), all.end());
    }
}

TEST_F(TapSelectionCoveredPageTest, AMemberThatLeftStandsInNoListWhateverIsWrittenToIt) {
    RowPage covered(GroupName(), 3);
    app->SetMainPage(covered.page);
    RowPage next(GroupName(), 2);
    Push(next);
    EXPECT_EQ(Group(), next.List());

    // Covered members stand in no list, so selecting one runs no pass over others and leaves its
    // position at the default 0.
    covered.members[1]->SetIsSelected(true);  // no pass: no other member changes
    EXPECT_FALSE(covered.members[0]->IsSelected());
    EXPECT_FALSE(next.members[0]->IsSelected());
    EXPECT_EQ(covered.members[1]->SelectedPosition(), 0);

    // A member that has left does not join a new list when renamed, so the "-moved" group is never
    // created.
    covered.members[2]->SetGroupName(GroupName() + "-moved");
    EXPECT_FALSE(TapSelectionGroupBehavior::Groups().contains(GroupName() + "-moved"));
    EXPECT_EQ(Group(), next.List());

    covered.members.clear();  // destroyed after leaving: the lists stay as they are
    EXPECT_EQ(Group(), next.List());
}

TEST_F(TapSelectionCoveredPageTest, AGroupWhoseMembersAllLeftDisappearsAndStartsAnew) {
    RowPage covered(GroupName(), 2);
    app->SetMainPage(covered.page);
    // An empty page covers both members; the emptied group is removed from the registry instead of
    // being kept empty.
    Push(RowPage(std::nullopt, 0));
    EXPECT_FALSE(TapSelectionGroupBehavior::Groups().contains(GroupName()));
    RowPage later(GroupName(), 1);
    later.Tap(0);
    // A fresh group starts over, so a tap on its single member records place 1.
    EXPECT_EQ(later.members[0]->SelectedPosition(), 1);
}

TEST_F(TapSelectionCoveredPageTest, AMemberDetachedBeforeTheCoverKeepsItsPlace) {
    RowPage covered(GroupName(), 2);
    app->SetMainPage(covered.page);
    // Once it is detached before the push, member 0 is no longer on the covered page, so it stays
    // as the group's only member.
    covered.views[0]->Behaviors().Remove(covered.members[0]);
    Push(RowPage(std::nullopt, 0));
    EXPECT_EQ(Group(), Members{covered.members[0].get()});
}

}  // namespace
}  // namespace Tallowbrook
