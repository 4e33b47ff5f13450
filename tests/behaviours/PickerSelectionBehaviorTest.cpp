/*
 * Tests PickerSelectionBehavior, which publishes the picker's selected item as SelectedText only
 * when it is a real choice. Index 0, index -1, an index past the items and any index on an empty
 * picker all give null. Attach adds the items, attaches the behaviour and then subscribes to
 * PropertyChanged, counting only changes to SelectedText. The property itself is read-only,
 * one-way to source and null by default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "behaviours/PickerSelectionBehavior.h"
#include "platform/kit/Label.h"

namespace Tallowbrook {
namespace {

struct PickerSelectionBehaviorTest : testing::Test {
    std::shared_ptr<Kit::Picker> picker = std::make_shared<Kit::Picker>();
    std::shared_ptr<PickerSelectionBehavior> behaviour =
        std::make_shared<PickerSelectionBehavior>();
    int selectedTextChanges = 0;

    // Items are added before attaching, and the subscription comes after it, so the attach itself
    // is never counted.
    void Attach(std::initializer_list<const char*> items) {
        for (const char* item : items) {
            picker->Items().Add(item);
        }
        picker->Behaviors().Add(behaviour);
        behaviour->PropertyChanged.Add(
            Runtime::Delegate<Kit::BindableObject&, const Kit::BindableProperty&>::Bind<
                &PickerSelectionBehaviorTest::OnChanged>(this));
    }
    void OnChanged(Kit::BindableObject&, const Kit::BindableProperty& property) {
        // Compared by address, since each bindable property is one static object.
        if (&property == &PickerSelectionBehavior::SelectedTextProperty) {
            ++selectedTextChanges;
        }
    }
    // Raises the event as the picker does, whatever its index.
    void RaiseSelectedIndexChanged() {
        picker->SelectedIndexChanged.Invoke(picker->AsObject(), Kit::EventArgs());
    }
};

TEST_F(PickerSelectionBehaviorTest, PublishesOnlyARealChoice) {
    Attach({"Choose one", "Calm", "Busy"});
    // Returns to 2 after the null at 0, showing the text comes back once a real item is chosen
    // again.
    const std::pair<int, std::optional<std::string>> steps[] = {
        {1, "Calm"}, {2, "Busy"}, {0, std::nullopt}, {2, "Busy"}, {-1, std::nullopt}};
    for (const auto& [index, text] : steps) {
        picker->SetSelectedIndex(index);
        EXPECT_EQ(behaviour->SelectedText(), text) << index;
    }
}

TEST_F(PickerSelectionBehaviorTest, AnIndexPastTheItemsGivesNull) {
    Attach({"Choose one", "Calm", "Busy"});
    picker->SetSelectedIndex(2);
    // The index stays 2 while the items shrink to one; raising the event again should give null
    // rather than read past the list.
    picker->Items().Clear();
    picker->Items().Add("Choose one");
    RaiseSelectedIndexChanged();
    EXPECT_EQ(behaviour->SelectedText(), std::nullopt);
}

TEST_F(PickerSelectionBehaviorTest, ASingleItemIsNoRealChoice) {
    // The only item sits at index 0, which never counts as a choice.
    Attach({"Only"});
    picker->SetSelectedIndex(0);
    EXPECT_EQ(behaviour->SelectedText(), std::nullopt);
}

TEST_F(PickerSelectionBehaviorTest, AnEmptyPickerGivesNull) {
    Attach({});
    RaiseSelectedIndexChanged();
    EXPECT_EQ(behaviour->SelectedText(), std::nullopt);
}

TEST_F(PickerSelectionBehaviorTest, AnEarlierChoiceIsNotReadOnAttach) {
    // Calm is chosen before attaching and is not read; Attach then adds Busy as the third item,
    // which index 2 picks.
    picker->Items().Add("Choose one");
    picker->Items().Add("Calm");
    picker->SetSelectedIndex(1);
    Attach({"Busy"});
    EXPECT_EQ(behaviour->SelectedText(), std::nullopt);
    picker->SetSelectedIndex(2);
    EXPECT_EQ(behaviour->SelectedText(), "Busy");
}

TEST_F(PickerSelectionBehaviorTest, NullWrittenAgainRaisesNoChange) {
    Attach({"Choose one", "Calm"});
    picker->SetSelectedIndex(0);
    // Both 0 and -1 write null over the default null, so no change is raised until a real item is
    // chosen.
    picker->SetSelectedIndex(-1);
    EXPECT_EQ(selectedTextChanges, 0);
    picker->SetSelectedIndex(1);
    EXPECT_EQ(selectedTextChanges, 1);
}

TEST_F(PickerSelectionBehaviorTest, AfterADetachTheLastTextStays) {
    Attach({"Choose one", "Calm", "Busy"});
    picker->SetSelectedIndex(1);
    picker->Behaviors().Remove(behaviour);
    // Once detached, the new index is not seen and Calm stays.
    picker->SetSelectedIndex(2);
    EXPECT_EQ(behaviour->SelectedText(), "Calm");
}

TEST_F(PickerSelectionBehaviorTest, ASenderOfAnotherClassIsAnInvalidCast) {
    Attach({"Choose one", "Calm"});
    // A Label as sender cannot be taken as a picker.
    EXPECT_THROW(picker->SelectedIndexChanged.Invoke(
                     Runtime::Object(std::make_shared<Kit::Label>()), Kit::EventArgs()),
                 Runtime::InvalidCastException);
}

TEST(PickerSelectionPropertyTest, SelectedTextIsReadOnlyTextDefaultingToNull) {
    const Kit::BindableProperty& property = PickerSelectionBehavior::SelectedTextProperty;
    // The read-only key hands out the same property object that is published for reading.
    EXPECT_EQ(&PickerSelectionBehavior::SelectedTextPropertyKey.BindableProperty(), &property);
    EXPECT_EQ(property.PropertyName(), "SelectedText");
    EXPECT_TRUE(property.IsReadOnly());
    EXPECT_EQ(property.DefaultBindingMode(), Kit::BindingMode::OneWayToSource);
    EXPECT_TRUE(property.DefaultValue().IsNull());
    EXPECT_EQ(&property.DeclaringType(), &PickerSelectionBehavior::ClassType());
}

}  // namespace
}  // namespace Tallowbrook
