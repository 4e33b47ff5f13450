/*
 * Checks the parent links of the element tree and the gesture recognizer list. Adding to a
 * layout's Children sets the child's Parent, and removing it clears the link. Setting Content on a
 * ContentView or ScrollView makes the holder the parent and clears the parent of the replaced
 * content, and ContentProperty refuses values that are not views. The tap tests raise Tapped by
 * hand through SendTapped and check that Remove takes out a single occurrence.
 */
#include <gtest/gtest.h>

#include "platform/kit/Button.h"
#include "platform/kit/ContentView.h"
#include "platform/kit/Label.h"
#include "platform/kit/ScrollView.h"
#include "platform/kit/StackLayout.h"
#include "platform/kit/TapGestureRecognizer.h"

namespace {

using Runtime::Object;

TEST(ElementTreeTest, AddingAChildSetsItsParentAndRemovingClearsIt) {
    auto stack = std::make_shared<Kit::StackLayout>();
    auto label = std::make_shared<Kit::Label>();
    auto button = std::make_shared<Kit::Button>();
    stack->Children().Add(label);
    stack->Children().Add(button);
    EXPECT_EQ(label->Parent(), stack.get());
    // LogicalChildren follows the order of the Add calls, so the button is second.
    auto children = stack->LogicalChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1], button);
    stack->Children().Remove(label);
    EXPECT_EQ(label->Parent(), nullptr);
}

TEST(ElementTreeTest, ContentHasItsHolderAsParentUntilReplaced) {
    auto scroll = std::make_shared<Kit::ScrollView>();
    auto content = std::make_shared<Kit::ContentView>();
    auto first = std::make_shared<Kit::Label>();
    auto second = std::make_shared<Kit::Label>();
    scroll->SetContent(content);
    content->SetContent(first);
    EXPECT_EQ(first->Parent(), content.get());
    EXPECT_EQ(content->Parent(), scroll.get());
    content->SetContent(second);
    EXPECT_EQ(first->Parent(), nullptr);
    // After the replacement only the new content is a logical child.
    EXPECT_EQ(content->LogicalChildren(), std::vector<std::shared_ptr<Kit::Element>>{second});
}

TEST(ElementTreeTest, ContentMustBeAView) {
    auto content = std::make_shared<Kit::ContentView>();
    // Goes through the generic SetValue rather than SetContent, so the view check also applies to
    // plain property writes. A gesture recognizer is not a View, so the write gives
    // ArgumentException.
    EXPECT_THROW(content->SetValue(Kit::ContentView::ContentProperty,
                                   std::make_shared<Kit::TapGestureRecognizer>()),
                 Runtime::ArgumentException);
}

TEST(ElementTreeTest, AutomationIdIsBindableAndFoundByName) {
    auto label = std::make_shared<Kit::Label>();
    label->SetAutomationId("greeting");
    // Find looks the property up by name on the label's runtime type, so AutomationId is reachable
    // as a bindable property even though it was set through its own setter.
    EXPECT_EQ(
        label->GetValue(*Kit::BindableProperty::Find(label->GetType(), "AutomationId")).AsText(),
        "greeting");
}

class TapRecorder {
public:
    void OnTapped(const Object& sender, const Kit::EventArgs&) { Senders.push_back(sender); }
    std::vector<Object> Senders;
};

TEST(TapGestureTest, SendTappedRaisesTappedWithTheView) {
    auto label = std::make_shared<Kit::Label>();
    auto tap = std::make_shared<Kit::TapGestureRecognizer>();
    TapRecorder recorder;
    tap->Tapped.Add(
        Runtime::Delegate<const Object&, const Kit::EventArgs&>::Bind<&TapRecorder::OnTapped>(
            &recorder));
    label->GestureRecognizers().Add(tap);
    for (const auto& recognizer : label->GestureRecognizers()) {
        // The cast treats every recognizer in the list as a tap recognizer, which holds here
        // because only one was added.
        std::static_pointer_cast<Kit::TapGestureRecognizer>(recognizer)->SendTapped(*label);
    }
    ASSERT_EQ(recorder.Senders.size(), 1u);
    EXPECT_EQ(recorder.Senders[0].Reference(), label.get());
    // NumberOfTapsRequired is 1 when nothing sets it.
    EXPECT_EQ(tap->NumberOfTapsRequired(), 1);
}

TEST(TapGestureTest, RemoveTakesOutTheFirstOccurrenceOnly) {
    auto label = std::make_shared<Kit::Label>();
    auto tap = std::make_shared<Kit::TapGestureRecognizer>();
    auto other = std::make_shared<Kit::TapGestureRecognizer>();
    label->GestureRecognizers().Add(tap);
    label->GestureRecognizers().Add(other);
    // The same recognizer may be added twice, so the list reads tap, other, tap.
    label->GestureRecognizers().Add(tap);
    // Removing tap leaves other, tap: only the first occurrence goes, and Remove returns true
    // because it found one.
    EXPECT_TRUE(label->GestureRecognizers().Remove(tap));
    ASSERT_EQ(label->GestureRecognizers().Count(), 2);
    EXPECT_EQ(label->GestureRecognizers().At(0), other);
    EXPECT_EQ(label->GestureRecognizers().At(1), tap);
}

}  // namespace
