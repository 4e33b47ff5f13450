/*
 * Tests the tap-selection group behaviour. Members join one list per group name, and a tap on any
 * member selects it and every earlier member, clears the later ones, and writes the tapped place
 * to itself and to all later members. Tappable pairs a view with a member. The fixture builds five
 * members A to E in one group, and Now reads their state for comparison with AfterTapOn, the
 * expected single-pass result. Further tests cover renaming, detaching, the shared list for null
 * and empty names, destruction, and the metadata of the three bindable properties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviours/TapSelectionGroupBehavior.h"
#include "platform/kit/BoxView.h"

namespace Tallowbrook {
namespace {

using Members = TapSelectionGroupBehavior::MemberList;

// A view with its own member, attached the way a layout attaches it.
struct Tappable {
    std::shared_ptr<Kit::BoxView> view = std::make_shared<Kit::BoxView>();
    std::shared_ptr<TapSelectionGroupBehavior> member =
        std::make_shared<TapSelectionGroupBehavior>();

    // The name is set before Add, so the member is already in its list. Attaching gives the view
    // the tap recognizer that Tap uses.
    explicit Tappable(const std::optional<std::string>& groupName) {
        member->SetGroupName(groupName);
        view->Behaviors().Add(member);
    }
    // A tap as the front end delivers it: through every tap recognizer of the view.
    void Tap() const {
        // Each recognizer is cast to a tap recognizer, because the member is expected to add only
        // that kind.
        for (const auto& recognizer : view->GestureRecognizers()) {
            std::dynamic_pointer_cast<Kit::TapGestureRecognizer>(recognizer)->SendTapped(*view);
        }
    }
};

// Parallel vectors: selected[i] and positions[i] describe the member at place i + 1.
struct State {
    std::vector<bool> selected;
    std::vector<int> positions;
    friend bool operator==(const State&, const State&) = default;
};

// gtest prints a State in failure messages as "+" or "-" for selection, followed by the position,
// one entry per member.
void PrintTo(const State& s, std::ostream* os) {
    for (std::size_t i = 0; i < s.selected.size(); ++i) {
        *os << (s.selected[i] ? "+" : "-") << s.positions[i] << " ";
    }
}

// The state that a single pass leaves after a tap on place k (from 1) of n members.
State AfterTapOn(int k, int n) {
    // Example k = 3, n = 5: selected is true,true,true,false,false and positions are 0,0,3,3,3.
    // With k = 0 nothing is selected and every position is 0, which matches an untouched group.
    State s;
    for (int place = 1; place <= n; ++place) {
        s.selected.push_back(place <= k);
        s.positions.push_back(place < k ? 0 : k);
    }
    return s;
}

// Five members A to E of one group, in joining order. Each test names its group after itself,
// since the registries live as long as the process.
class TapSelectionGroupBehaviorTest : public testing::Test {
protected:
    // Five Tappables join the test's group in index order, so row[i] holds place i + 1.
    TapSelectionGroupBehaviorTest() {
        for (int i = 0; i < 5; ++i) {
            row.emplace_back(GroupName());
        }
    }
    static std::string GroupName() {
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    State Now() const {
        State s;
        for (const auto& t : row) {
            s.selected.push_back(t.member->IsSelected());
            s.positions.push_back(t.member->SelectedPosition());
        }
        return s;
    }

    std::vector<Tappable> row;
};

// Tapping row[0] is place 1: only A stays selected and every position becomes 1. Tapping row[4]
// twice gives the same state as tapping it once.
TEST_F(TapSelectionGroupBehaviorTest, TapsMarkUpToTheTappedMemberAndRecordItsPlace) {
    row[2].Tap();
    EXPECT_EQ(Now(), (State{{true, true, true, false, false}, {0, 0, 3, 3, 3}}));
    row[0].Tap();
    EXPECT_EQ(Now(), (State{{true, false, false, false, false}, {1, 1, 1, 1, 1}}));
    row[4].Tap();
    EXPECT_EQ(Now(), (State{{true, true, true, true, true}, {0, 0, 0, 0, 5}}));
    row[4].Tap();
    EXPECT_EQ(Now(), AfterTapOn(5, 5));
}

// Nested passes run for every member that a pass turns on; only the final state counts, and it
// is the single pass's whatever the group held before.
TEST_F(TapSelectionGroupBehaviorTest, TheFinalStateIsTheSinglePassResultFromAnyEarlierState) {
    // Covers 5 tapped places times 32 masks, where bit i of mask keeps member i selected. Tapping
    // row[4] first selects everyone, so each mask yields a distinct starting selection.
    for (int k = 1; k <= 5; ++k) {
        for (unsigned mask = 0; mask < 32; ++mask) {
            row[4].Tap();
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Writes 7 * i + mask as the position, so stale positions differ from member to
                // member and would show up in a failed comparison.
                row[i].member->SetSelectedPosition(static_cast<int>(7 * i + mask));
                if ((mask & (1U << i)) == 0) {
                    row[i].member->SetIsSelected(false);
                }
            }
            row[static_cast<std::size_t>(k - 1)].Tap();
            ASSERT_EQ(Now(), AfterTapOn(k, 5)) << "tap on " << k << " after mask " << mask;
        }
    }
}

TEST_F(TapSelectionGroupBehaviorTest, WritingIsSelectedRunsThePassOnlyWhenItTurnsOn) {
    // Turning a member on runs the same pass as a tap: D is place 4, so the state equals
    // AfterTapOn(4, 5).
    row[3].member->SetIsSelected(true);
    EXPECT_EQ(Now(), AfterTapOn(4, 5));

    row[1].member->SetSelectedPosition(42);
    // B is already selected, so no pass runs and the 42 written just before survives.
    row[1].member->SetIsSelected(true);  // already selected: nothing happens
    EXPECT_EQ(row[1].member->SelectedPosition(), 42);

    // Clearing selection touches B only: A, C and D stay selected, and positions 0, 42, 0, 4, 4
    // are left as they were.
    row[1].member->SetIsSelected(false);  // clears that member only
    EXPECT_EQ(Now(), (State{{true, false, true, true, false}, {0, 42, 0, 4, 4}}));
}

TEST_F(TapSelectionGroupBehaviorTest, AfterADetachTapsOnThatViewChangeNothing) {
    // The recognizer is kept before the detach, so a tap can still be sent through it afterwards.
    const auto recognizer = row[2].view->GestureRecognizers().At(0);
    row[2].view->Behaviors().Remove(row[2].member);
    EXPECT_EQ(row[2].view->GestureRecognizers().Count(), 0);

    // A tap through the old recognizer reaches no member, so every member keeps the initial state.
    std::dynamic_pointer_cast<Kit::TapGestureRecognizer>(recognizer)->SendTapped(*row[2].view);
    EXPECT_EQ(Now(), AfterTapOn(0, 5));
    row[3].Tap();
    // C was detached but still counts in the group: D's tap selects it as place 3 with position 0.
    EXPECT_EQ(Now(), AfterTapOn(4, 5));
}

TEST_F(TapSelectionGroupBehaviorTest, AMemberThatChangesGroupJoinsTheEndOfItsNewList) {
    const std::string other = GroupName() + "-other";
    Tappable stranger(other);
    // Renaming moves A to the end of the other list, behind stranger, and the old group keeps 4
    // members.
    row[0].member->SetGroupName(other);

    EXPECT_EQ(TapSelectionGroupBehavior::Groups().at(other),
              (Members{stranger.member.get(), row[0].member.get()}));
    row[0].Tap();
    // A is place 2 in the other list, so its tap records 2 and selects stranger at place 1.
    EXPECT_EQ(row[0].member->SelectedPosition(), 2);
    EXPECT_TRUE(stranger.member->IsSelected());
    EXPECT_EQ(TapSelectionGroupBehavior::Groups().at(GroupName()).size(), 4U);
}

TEST_F(TapSelectionGroupBehaviorTest, GroupNamesDifferingInCaseAreDifferentGroups) {
    std::string upper = GroupName();
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Only letter case differs, yet the upper-case name forms its own group of one, so the tap
    // records 1 and the five members stay untouched.
    Tappable shouting(upper);
    shouting.Tap();
    EXPECT_EQ(shouting.member->SelectedPosition(), 1);
    EXPECT_EQ(Now(), AfterTapOn(0, 5));
}

TEST_F(TapSelectionGroupBehaviorTest, AGroupWithoutMembersDisappearsAndStartsAnew) {
    const std::string lonely = GroupName() + "-lonely";
    {
        Tappable first(lonely);
        // Clearing the name empties the lonely list, which is then removed from the registry.
        first.member->SetGroupName(std::nullopt);
        EXPECT_FALSE(TapSelectionGroupBehavior::Groups().contains(lonely));
    }
    Tappable second(lonely);
    second.Tap();
    EXPECT_EQ(TapSelectionGroupBehavior::Groups().at(lonely), Members{second.member.get()});
    EXPECT_EQ(second.member->SelectedPosition(), 1);
}

TEST(TapSelectionUngroupedTest, NullAndEmptyNamesShareOneListAndSwitchingMovesToItsEnd) {
    Tappable a(std::nullopt);
    Tappable b("");
    Tappable c(std::nullopt);
    const auto& ungrouped = TapSelectionGroupBehavior::UngroupedMembers();
    // The ungrouped list is shared by every test in the process, so only the last three entries
    // are checked.
    const auto tail = [&] { return Members(ungrouped.end() - 3, ungrouped.end()); };
    EXPECT_EQ(tail(), (Members{a.member.get(), b.member.get(), c.member.get()}));

    a.member->SetGroupName(std::nullopt);  // the same name: nothing moves
    EXPECT_EQ(tail(), (Members{a.member.get(), b.member.get(), c.member.get()}));
    a.member->SetGroupName("");  // null to empty is a change: to the end
    EXPECT_EQ(tail(), (Members{b.member.get(), c.member.get(), a.member.get()}));

    // Order is now b, c, a. c is place 2, so b is selected, a is cleared, and c and a both record
    // position 2.
    c.Tap();
    EXPECT_TRUE(b.member->IsSelected());
    EXPECT_FALSE(a.member->IsSelected());
    EXPECT_EQ(c.member->SelectedPosition(), a.member->SelectedPosition());
}

TEST(TapSelectionUngroupedTest, ADestroyedMemberLeavesItsList) {
    const std::string name = "destroyed";
    auto member = std::make_shared<TapSelectionGroupBehavior>();
    const TapSelectionGroupBehavior* address = member.get();
    const auto& ungrouped = TapSelectionGroupBehavior::UngroupedMembers();
    // A new member with no name goes straight to the end of the ungrouped list, before it is ever
    // attached.
    EXPECT_EQ(ungrouped.back(), address);
    member->SetGroupName(name);
    EXPECT_EQ(TapSelectionGroupBehavior::Groups().at(name), Members{member.get()});
    // Destroying the member takes it out of its group, removes the group it emptied, and leaves no
    // trace of it in the ungrouped list.
    member.reset();
    EXPECT_FALSE(TapSelectionGroupBehavior::Groups().contains(name));
    EXPECT_EQ(std::find(ungrouped.begin(), ungrouped.end(), address), ungrouped.end());
}

TEST(TapSelectionPropertyTest, ThreeWritableOneWayPropertiesTwoWithCallbacks) {
    const Kit::BindableProperty* properties[] = {
        &TapSelectionGroupBehavior::GroupNameProperty,
        &TapSelectionGroupBehavior::SelectedPositionProperty,
        &TapSelectionGroupBehavior::IsSelectedProperty};
    const char* names[] = {"GroupName", "SelectedPosition", "IsSelected"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(properties[i]->PropertyName(), names[i]);
        EXPECT_FALSE(properties[i]->IsReadOnly());
        EXPECT_EQ(properties[i]->DefaultBindingMode(), Kit::BindingMode::OneWay);
        EXPECT_EQ(&properties[i]->DeclaringType(), &TapSelectionGroupBehavior::ClassType());
    }
    // GroupName defaults to null, SelectedPosition to int32 0 and IsSelected to false.
    EXPECT_TRUE(properties[0]->DefaultValue().IsNull());
    EXPECT_TRUE(properties[1]->DefaultValue().Equals(std::int32_t{0}));
    EXPECT_TRUE(properties[2]->DefaultValue().Equals(false));
    // GroupName and IsSelected carry change callbacks; SelectedPosition has none, so writing it
    // never starts a pass.
    EXPECT_NE(properties[0]->PropertyChanged(), nullptr);
    EXPECT_EQ(properties[1]->PropertyChanged(), nullptr);
    EXPECT_NE(properties[2]->PropertyChanged(), nullptr);
}

}  // namespace
}  // namespace Tallowbrook
