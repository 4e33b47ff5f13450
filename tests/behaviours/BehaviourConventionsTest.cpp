/*
 * Tests the rules every behaviour follows. Each behaviour on an entry keeps its own TextChanged
 * subscription. A behaviour shared by two entries acts on the entry that raised the event.
 * Detaching leaves the last colour and verdict in place. A registry filled by
 * RegisterBehaviourTypes creates each behaviour and finds its bindable properties by class name.
 * The en-US culture scope fixes how numbers are read for the checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "behaviours/BehaviourTypes.h"
#include "behaviours/DateRangeValidationBehavior.h"
#include "behaviours/IntegerValidationBehavior.h"
#include "behaviours/MaxLengthAtLimitBehavior.h"
#include "behaviours/MaxLengthOverLimitBehavior.h"
#include "behaviours/NumberValidationBehavior.h"
#include "behaviours/PatternValidationBehavior.h"
#include "behaviours/PickerSelectionBehavior.h"
#include "behaviours/RegexValidationBehavior.h"
#include "behaviours/TapSelectionGroupBehavior.h"
#include "platform/kit/Colors.h"
#include "platform/kit/TypeRegistry.h"
#include "platform/runtime/CultureInfo.h"

namespace Tallowbrook {
namespace {

TEST(BehaviourConventionsTest, TwoBehavioursOnOneEntryEachKeepTheirOwnSubscription) {
    const Runtime::CultureInfo::Scope culture("en-US");
    auto entry = std::make_shared<Kit::Entry>();
    auto number = std::make_shared<NumberValidationBehavior>();
    auto limit = std::make_shared<MaxLengthOverLimitBehavior>();
    limit->SetMaxLength(3);
    // The number check is added first and the limit second, so the limit's cut raises a further
    // change that the number check then sees.
    entry->Behaviors().Add(number);
    entry->Behaviors().Add(limit);

    entry->SetText("12345");  // cut to "123", which the number check sees last
    EXPECT_EQ(entry->Text(), "123");
    EXPECT_TRUE(number->IsValid());

    // With only the number check left, "12x45" stays uncut and fails, colouring the entry Crimson.
    entry->Behaviors().Remove(limit);
    entry->SetText("12x45");
    EXPECT_EQ(entry->Text(), "12x45");
    EXPECT_FALSE(number->IsValid());
    EXPECT_EQ(entry->TextColor(), Kit::Colors::Crimson);
}

TEST(BehaviourConventionsTest, OneBehaviourOnTwoEntriesWorksOnTheEntryThatChanged) {
    const Runtime::CultureInfo::Scope culture("en-US");
    auto first = std::make_shared<Kit::Entry>();
    auto second = std::make_shared<Kit::Entry>();
    auto number = std::make_shared<NumberValidationBehavior>();
    first->Behaviors().Add(number);
    second->Behaviors().Add(number);

    // The two entries get opposite verdicts, and each keeps its own colour.
    first->SetText("x");
    second->SetText("1");
    EXPECT_EQ(first->TextColor(), Kit::Colors::Crimson);
    EXPECT_EQ(second->TextColor(), Kit::Colors::Default);
    EXPECT_TRUE(number->IsValid());  // the latest event's verdict

    // Removing the behaviour from one entry drops only that entry's handler, leaving counts of 0
    // and 1.
    first->Behaviors().Remove(number);
    EXPECT_EQ(first->TextChanged.Count(), 0U);
    EXPECT_EQ(second->TextChanged.Count(), 1U);
}

TEST(BehaviourConventionsTest, DetachingKeepsTheLastColourAndTheVerdict) {
    const Runtime::CultureInfo::Scope culture("en-US");
    auto entry = std::make_shared<Kit::Entry>();
    auto regex = std::make_shared<RegexValidationBehavior>();
    entry->Behaviors().Add(regex);
    entry->SetText("9lives");
    // After the failed verdict on "9lives" the behaviour is detached, so "lives" is never checked
    // and the Crimson colour and false verdict remain.
    entry->Behaviors().Remove(regex);

    entry->SetText("lives");
    EXPECT_EQ(entry->TextColor(), Kit::Colors::Crimson);
    EXPECT_FALSE(regex->IsValid());
}

// Checks that the short name is registered, that Create yields a B, and that B's own class name is
// the short name with "Tallowbrook." in front; the ASSERT returns only from this helper.
template <class B>
void ExpectCreatedByName(Kit::TypeRegistry& registry, const char* name) {
    const Kit::ClassInfo* info = registry.FindClass(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_NE(std::dynamic_pointer_cast<B>(info->Create()), nullptr) << name;
    EXPECT_EQ(B::ClassType().Name(), std::string("Tallowbrook.") + name);
}

TEST(BehaviourTypesTest, LayoutsCreateEachBehaviourByItsClassName) {
    // A local registry instead of the shared one, so the result depends only on
    // RegisterBehaviourTypes.
    Kit::TypeRegistry registry;
    registry.Include(&RegisterBehaviourTypes);
    ExpectCreatedByName<RegexValidationBehavior>(registry, "RegexValidationBehavior");
    ExpectCreatedByName<NumberValidationBehavior>(registry, "NumberValidationBehavior");
    ExpectCreatedByName<IntegerValidationBehavior>(registry, "IntegerValidationBehavior");
    ExpectCreatedByName<PatternValidationBehavior>(registry, "PatternValidationBehavior");
    ExpectCreatedByName<DateRangeValidationBehavior>(registry, "DateRangeValidationBehavior");
    ExpectCreatedByName<MaxLengthAtLimitBehavior>(registry, "MaxLengthAtLimitBehavior");
    ExpectCreatedByName<MaxLengthOverLimitBehavior>(registry, "MaxLengthOverLimitBehavior");
    ExpectCreatedByName<PickerSelectionBehavior>(registry, "PickerSelectionBehavior");
    ExpectCreatedByName<TapSelectionGroupBehavior>(registry, "TapSelectionGroupBehavior");
}

// The bindable properties layouts set by name must be found as members of their classes.
TEST(BehaviourTypesTest, LayoutsFindTheBindablePropertiesByName) {
    Kit::TypeRegistry registry;
    registry.Include(&RegisterBehaviourTypes);
    const Kit::ClassInfo* limit = registry.FindClass("MaxLengthAtLimitBehavior");
    const Kit::ClassInfo* group = registry.FindClass("TapSelectionGroupBehavior");
    ASSERT_NE(limit, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(limit->FindMember("MaxLength"), nullptr);
    EXPECT_NE(group->FindMember("GroupName"), nullptr);
    EXPECT_NE(group->FindMember("IsSelected"), nullptr);
}

}  // namespace
}  // namespace Tallowbrook
