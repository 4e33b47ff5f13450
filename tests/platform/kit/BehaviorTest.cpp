/*
 * Tests Kit::Behavior<Entry> attachment through an element's Behaviors collection. Adding a
 * behaviour calls OnAttachedTo, and removing or clearing calls OnDetachingFrom. EchoBehavior uses
 * those hooks to subscribe to and unsubscribe from TextChanged. Every event lands in one shared
 * log, so the order across behaviours and entries is checked directly. Adding a behaviour to a
 * control that is not an Entry throws before any hook runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Label.h"

namespace {

using Kit::Entry;
using Kit::TextChangedEventArgs;
using Runtime::Object;

// Subscribes to the entry's text changes while attached and logs what it sees.
class EchoBehavior : public Kit::Behavior<Entry> {
public:
    // Holds a reference to the log, so the log must outlive the behaviour; the fixture owns both.
    EchoBehavior(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}

protected:
    void OnAttachedTo(Entry& entry) override {
        log_.push_back(name_ + " attached");
        // Handler() builds a new delegate on each call. Remove still finds the matching one, as
        // ClearDetachesEveryBehaviour shows when the subscriber count drops to zero.
        entry.TextChanged.Add(Handler());
    }
    void OnDetachingFrom(Entry& entry) override {
        log_.push_back(name_ + " detached");
        entry.TextChanged.Remove(Handler());
    }

private:
    using TextHandler = Runtime::Delegate<const Object&, const TextChangedEventArgs&>;
    TextHandler Handler() { return TextHandler::Bind<&EchoBehavior::OnTextChanged>(this); }
    void OnTextChanged(const Object&, const TextChangedEventArgs& e) {
        // A null new text is logged as <null>.
        log_.push_back(name_ + " " + e.NewTextValue.value_or("<null>"));
    }

    std::string name_;
    std::vector<std::string>& log_;
};

// Overrides no hook, to show that the base hooks subscribe to nothing.
class PlainBehavior : public Kit::Behavior<Entry> {};

class BehaviorTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    // Members are initialised in declaration order, so log exists before the behaviours below bind
    // references to it.
    std::shared_ptr<Entry> entry = std::make_shared<Entry>();
    std::shared_ptr<EchoBehavior> first = std::make_shared<EchoBehavior>("first", log);
    std::shared_ptr<EchoBehavior> second = std::make_shared<EchoBehavior>("second", log);
};

TEST_F(BehaviorTest, TwoBehavioursOnOneEntryEachHandleEveryChange) {
    entry->Behaviors().Add(first);
    entry->Behaviors().Add(second);
    entry->SetText("a");
    // Remove answers true because the behaviour was attached.
    EXPECT_TRUE(entry->Behaviors().Remove(first));
    entry->SetText("b");
    EXPECT_EQ(log, (std::vector<std::string>{"first attached", "second attached", "first a",
                                             "second a", "first detached", "second b"}));
    EXPECT_EQ(entry->Behaviors().Count(), 1);
}

TEST_F(BehaviorTest, ClearDetachesEveryBehaviour) {
    entry->Behaviors().Add(first);
    entry->Behaviors().Add(second);
    entry->Behaviors().Clear();
    entry->SetText("a");
    EXPECT_EQ(log, (std::vector<std::string>{"first attached", "second attached", "first detached",
                                             "second detached"}));
    EXPECT_EQ(entry->TextChanged.Count(), 0u);
}

TEST_F(BehaviorTest, RemovingAnAbsentBehaviourDoesNothing) {
    EXPECT_FALSE(entry->Behaviors().Remove(first));
    EXPECT_TRUE(log.empty());
}

TEST_F(BehaviorTest, AttachingToAnotherControlTypeIsRefused) {
    auto label = std::make_shared<Kit::Label>();
    // The type check throws before OnAttachedTo runs, and the behaviour is not kept in the
    // collection.
    EXPECT_THROW(label->Behaviors().Add(first), Runtime::InvalidOperationException);
    EXPECT_EQ(label->Behaviors().Count(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(BehaviorTest, BaseHooksDoNothing) {
    auto plain = std::make_shared<PlainBehavior>();
    entry->Behaviors().Add(plain);
    entry->Behaviors().Remove(plain);
    EXPECT_EQ(entry->TextChanged.Count(), 0u);
}

TEST_F(BehaviorTest, OneBehaviourOnTwoEntriesHearsBoth) {
    auto other = std::make_shared<Entry>();
    entry->Behaviors().Add(first);
    // The same behaviour instance attaches to both entries and gets OnAttachedTo once for each.
    other->Behaviors().Add(first);
    entry->SetText("x");
    other->SetText("y");
    EXPECT_EQ(log,
              (std::vector<std::string>{"first attached", "first attached", "first x", "first y"}));
}

}  // namespace
