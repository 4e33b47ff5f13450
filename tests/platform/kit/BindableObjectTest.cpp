/*
 * Tests BindableObject's property store using Probe, which declares an int property, a string
 * property and a read-only bool property. OnNumberChanged records the old value, the new value,
 * and the value read back during the callback. It can also write once more, so both ordering and
 * re-entrant writes can be checked. A CountingHandler subscribed to PropertyChanged in the fixture
 * records the name of each property raised. The properties are static objects created against
 * Probe's type, so they can be looked up by name through the type and its bases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit/BindableObject.h"
#include "platform/kit/Entry.h"

namespace {

using Kit::BindableObject;
using Kit::BindableProperty;
using Runtime::Object;

// StoredDuringCallback captures what GetValue answers while the change callback is running.
struct Change {
    Object Old;
    Object New;
    Object StoredDuringCallback;
};

class Probe : public BindableObject {
    TB_OBJECT(Probe, Kit::BindableObject, "Probe")

public:
    static const BindableProperty& NumberProperty;
    static const BindableProperty& TextProperty;
    static const Kit::BindablePropertyKey& LockedPropertyKey;
    static const BindableProperty& LockedProperty;

    std::vector<Change> Changes;
    // When the number is set to this, the callback sets it once more, to RewriteTo.
    int RewriteFrom = -1;
    int RewriteTo = -1;

private:
    static void OnNumberChanged(BindableObject& bindable, const Object& oldValue,
                                const Object& newValue) {
        auto& probe = static_cast<Probe&>(bindable);
        probe.Changes.push_back({oldValue, newValue, probe.GetValue(NumberProperty)});
        // Only a write equal to RewriteFrom triggers the extra write. The rewritten value 2 does
        // not match RewriteFrom 1, so the recursion stops after a single step.
        if (newValue.Unbox<int>() == probe.RewriteFrom) {
            probe.SetValue(NumberProperty, probe.RewriteTo);
        }
    }
};

// Defaults to 0, and OnNumberChanged runs after each write that actually changes the value.
const BindableProperty& Probe::NumberProperty =
    BindableProperty::Create("Number", Runtime::TypeOf<int>(), Probe::ClassType(), 0,
                             Kit::BindingMode::OneWay, nullptr, &Probe::OnNumberChanged);
// The default is null, so an unset Text reads as null rather than as an empty string.
const BindableProperty& Probe::TextProperty =
    BindableProperty::Create("Text", Runtime::TypeOf<std::string>(), Probe::ClassType(), nullptr);
// Only the key lets SetValue write this property; the plain property taken from it can only be
// read.
const Kit::BindablePropertyKey& Probe::LockedPropertyKey =
    BindableProperty::CreateReadOnly("Locked", Runtime::TypeOf<bool>(), Probe::ClassType(), false);
const BindableProperty& Probe::LockedProperty = Probe::LockedPropertyKey.BindableProperty();

class CountingHandler {
public:
    void OnChanged(BindableObject&, const BindableProperty& property) {
        Names.push_back(property.PropertyName());
    }
    std::vector<std::string> Names;
};

class BindableObjectTest : public ::testing::Test {
protected:
    BindableObjectTest() {
        // Subscribed in the constructor body, after probe and handler have both been constructed.
        probe.PropertyChanged.Add(Runtime::Delegate<BindableObject&, const BindableProperty&>::Bind<
                                  &CountingHandler::OnChanged>(&handler));
    }
    Probe probe;
    CountingHandler handler;
};

TEST_F(BindableObjectTest, UnsetPropertyReadsItsDefault) {
    EXPECT_EQ(probe.GetValue(Probe::NumberProperty).Unbox<int>(), 0);
    EXPECT_TRUE(probe.GetValue(Probe::TextProperty).IsNull());
    EXPECT_FALSE(probe.IsSet(Probe::NumberProperty));
}

TEST_F(BindableObjectTest, EqualWriteRaisesNothing) {
    // Writing the default 0 to an unset property counts as equal, so nothing is raised.
    probe.SetValue(Probe::NumberProperty, 0);
    probe.SetValue(Probe::TextProperty, "a");
    // A const char* and a std::string with the same text compare equal, so only the first Text
    // write is reported.
    probe.SetValue(Probe::TextProperty, std::string("a"));
    EXPECT_TRUE(probe.Changes.empty());
    EXPECT_EQ(handler.Names, std::vector<std::string>{"Text"});
}

TEST_F(BindableObjectTest, NullAndEmptyTextAreDifferentValues) {
    // Going from null to empty text and back again counts as a change each time.
    probe.SetValue(Probe::TextProperty, "");
    probe.SetValue(Probe::TextProperty, nullptr);
    EXPECT_EQ(handler.Names, (std::vector<std::string>{"Text", "Text"}));
}

TEST_F(BindableObjectTest, CallbackRunsAfterTheValueIsStored) {
    probe.SetValue(Probe::NumberProperty, 7);
    ASSERT_EQ(probe.Changes.size(), 1u);
    EXPECT_EQ(probe.Changes[0].Old.Unbox<int>(), 0);
    EXPECT_EQ(probe.Changes[0].New.Unbox<int>(), 7);
    // The callback already reads 7 from the store.
    EXPECT_EQ(probe.Changes[0].StoredDuringCallback.Unbox<int>(), 7);
}

TEST_F(BindableObjectTest, WriteInsideCallbackIsAppliedAndRunsItsOwnCallback) {
    probe.RewriteFrom = 1;
    probe.RewriteTo = 2;
    probe.SetValue(Probe::NumberProperty, 1);
    // Trace: writing 1 stores 1 and calls back with 0 to 1. That matches RewriteFrom, so 2 is
    // written and the callback runs again with 1 to 2. The outer write then leaves the 2 in place.
    EXPECT_EQ(probe.GetValue(Probe::NumberProperty).Unbox<int>(), 2);
    ASSERT_EQ(probe.Changes.size(), 2u);
    EXPECT_EQ(probe.Changes[1].Old.Unbox<int>(), 1);
    EXPECT_EQ(probe.Changes[1].New.Unbox<int>(), 2);
}

TEST_F(BindableObjectTest, ReadOnlyPropertyIsWrittenThroughItsKeyOnly) {
    EXPECT_THROW(probe.SetValue(Probe::LockedProperty, true), Runtime::InvalidOperationException);
    EXPECT_FALSE(probe.GetValue(Probe::LockedProperty).Unbox<bool>());
    probe.SetValue(Probe::LockedPropertyKey, true);
    EXPECT_TRUE(probe.GetValue(Probe::LockedProperty).Unbox<bool>());
}

TEST_F(BindableObjectTest, ValueOfAnotherTypeIsRefused) {
    // The value's type must match exactly: a 64-bit integer, a double, the text 3 and null are all
    // refused for an int property.
    const std::vector<Object> wrong{Object(std::int64_t{3}), Object(3.0), Object("3"),
                                    Object(nullptr)};
    for (const auto& value : wrong) {
        EXPECT_THROW(probe.SetValue(Probe::NumberProperty, value), Runtime::ArgumentException);
    }
    EXPECT_THROW(probe.SetValue(Probe::TextProperty, 3), Runtime::ArgumentException);
    EXPECT_FALSE(probe.IsSet(Probe::NumberProperty));
}

TEST_F(BindableObjectTest, FindLooksThroughBaseTypes) {
    EXPECT_EQ(BindableProperty::Find(Probe::ClassType(), "Number"), &Probe::NumberProperty);
    EXPECT_EQ(BindableProperty::Find(Kit::Entry::ClassType(), "AutomationId"),
              &Kit::Element::AutomationIdProperty);
    // An unknown name answers null rather than throwing.
    EXPECT_EQ(BindableProperty::Find(Probe::ClassType(), "Missing"), nullptr);
}

TEST(BindableObjectOwnership, AsObjectNeedsSharedOwnership) {
    Probe local;
    // AsObject needs the object to be owned by a shared_ptr, so a stack object throws.
    EXPECT_THROW(local.AsObject(), Runtime::InvalidOperationException);
    auto shared = std::make_shared<Probe>();
    EXPECT_EQ(shared->AsObject().Reference(), shared.get());
}

}  // namespace
