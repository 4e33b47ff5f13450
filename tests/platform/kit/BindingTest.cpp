/*
 * Tests Kit::Binding between BindableObjects. It covers how each mode moves values between source
 * and target, how converters are called, read-only properties, missing or vanished sources,
 * relative self sources, and replacing or removing a binding. Node declares int properties with
 * OneWay and TwoWay default modes, a string property and a read-only bool. StepConverter adds a
 * fixed step in each direction and records every call. The fixture starts source at 5 and target
 * at 9, so whichever value both sides end up holding shows the direction of the first transfer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit/BindableObject.h"
#include "platform/kit/Binding.h"
#include "platform/kit/RelativeSource.h"
#include "platform/kit/Switch.h"
#include "platform/runtime/CultureInfo.h"

namespace {

using Kit::BindableObject;
using Kit::BindableProperty;
using Kit::Binding;
using Kit::BindingMode;
using Runtime::Object;

class Node : public BindableObject {
    TB_OBJECT(Node, Kit::BindableObject, "Node")

public:
    // Default mode is OneWay, so a Default binding on this property follows only the source.
    static const BindableProperty& NumberProperty;
    // Default mode is TwoWay, so a Default binding on this property carries changes in both
    // directions.
    static const BindableProperty& TwoWayNumberProperty;
    static const BindableProperty& TextProperty;
    static const Kit::BindablePropertyKey& IsValidPropertyKey;
    static const BindableProperty& IsValidProperty;

    int Number() const { return GetValue(NumberProperty).Unbox<int>(); }
    void SetNumber(int value) { SetValue(NumberProperty, value); }

    int NumberChanges = 0;

private:
    static void OnNumberChanged(BindableObject& bindable, const Object&, const Object&) {
        ++static_cast<Node&>(bindable).NumberChanges;
    }
};

const BindableProperty& Node::NumberProperty =
    BindableProperty::Create("Number", Runtime::TypeOf<int>(), Node::ClassType(), 0,
                             BindingMode::OneWay, nullptr, &Node::OnNumberChanged);
const BindableProperty& Node::TwoWayNumberProperty = BindableProperty::Create(
    "TwoWayNumber", Runtime::TypeOf<int>(), Node::ClassType(), 0, BindingMode::TwoWay);
const BindableProperty& Node::TextProperty =
    BindableProperty::Create("Text", Runtime::TypeOf<std::string>(), Node::ClassType(), nullptr);
const Kit::BindablePropertyKey& Node::IsValidPropertyKey =
    BindableProperty::CreateReadOnly("IsValid", Runtime::TypeOf<bool>(), Node::ClassType(), false);
const BindableProperty& Node::IsValidProperty = Node::IsValidPropertyKey.BindableProperty();

// Adds Step on the way to the target and BackStep on the way back, recording every call.
class StepConverter : public Kit::IValueConverter {
public:
    struct Call {
        bool Back;
        int Value;
        // Stored as pointers so tests can compare identity against the property's type and the
        // current culture.
        const Runtime::Type* TargetType;
        Object Parameter;
        const Runtime::CultureInfo* Culture;
    };

    StepConverter(int step, int backStep) : step_(step), backStep_(backStep) {}

    Object Convert(const Object& value, const Runtime::Type& targetType, const Object& parameter,
                   const Runtime::CultureInfo& culture) override {
        Calls.push_back({false, value.Unbox<int>(), &targetType, parameter, &culture});
        // Unboxes as int, so it only suits int-valued paths.
        return value.Unbox<int>() + step_;
    }
    Object ConvertBack(const Object& value, const Runtime::Type& targetType,
                       const Object& parameter, const Runtime::CultureInfo& culture) override {
        Calls.push_back({true, value.Unbox<int>(), &targetType, parameter, &culture});
        return value.Unbox<int>() + backStep_;
    }

    std::vector<Call> Calls;

private:
    int step_;
    int backStep_;
};

class ThrowingConverter : public Kit::IValueConverter {
public:
    Object Convert(const Object&, const Runtime::Type&, const Object&,
                   const Runtime::CultureInfo&) override {
        throw Runtime::NotImplementedException();
    }
    Object ConvertBack(const Object&, const Runtime::Type&, const Object&,
                       const Runtime::CultureInfo&) override {
        throw Runtime::NotImplementedException();
    }
};

// The binding does not keep the source alive: once the last shared_ptr is gone, Source() reads
// null.
std::shared_ptr<Binding> BindingTo(const std::shared_ptr<BindableObject>& source, std::string path,
                                   BindingMode mode = BindingMode::Default) {
    return std::make_shared<Binding>(std::move(path), mode, nullptr, Object(), source);
}

class BindingTest : public ::testing::Test {
protected:
    BindingTest() {
        // The values differ so the tests can see which side's value won.
        source->SetNumber(5);
        target->SetNumber(9);
    }
    std::shared_ptr<Node> source = std::make_shared<Node>();
    std::shared_ptr<Node> target = std::make_shared<Node>();
};

struct ModeCase {
    BindingMode Mode;
    const BindableProperty* Property;
    bool AppliesToTarget;  // the first transfer goes source to target (else target to source)
    bool FollowsSource;    // later source changes reach the target
    bool FollowsTarget;    // later target changes reach the source
};

TEST_F(BindingTest, EachModeCarriesValuesItsOwnWay) {
    const ModeCase cases[] = {
        {BindingMode::OneWay, &Node::NumberProperty, true, true, false},
        {BindingMode::TwoWay, &Node::NumberProperty, true, true, true},
        {BindingMode::OneWayToSource, &Node::NumberProperty, false, false, true},
        {BindingMode::OneTime, &Node::NumberProperty, true, false, false},
        {BindingMode::Default, &Node::NumberProperty, true, true, false},
        {BindingMode::Default, &Node::TwoWayNumberProperty, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        auto from = std::make_shared<Node>();
        auto to = std::make_shared<Node>();
        // Each case uses fresh nodes, with from at 5 and to at 9.
        from->SetValue(*c.Property, 5);
        to->SetValue(*c.Property, 9);
        to->SetBinding(*c.Property, BindingTo(from, c.Property->PropertyName(), c.Mode));
        // After SetBinding both sides hold the same value. OneWayToSource carries 9 to the source;
        // every other mode carries 5 to the target.
        EXPECT_EQ(to->GetValue(*c.Property).Unbox<int>(), c.AppliesToTarget ? 5 : 9);
        EXPECT_EQ(from->GetValue(*c.Property).Unbox<int>(), c.AppliesToTarget ? 5 : 9);

        const int before = to->GetValue(*c.Property).Unbox<int>();
        from->SetValue(*c.Property, 20);
        // OneTime and OneWayToSource stop here, while OneWay, TwoWay and Default follow the source
        // to 20.
        EXPECT_EQ(to->GetValue(*c.Property).Unbox<int>(), c.FollowsSource ? 20 : before);

        to->SetValue(*c.Property, 30);
        // Only the two-way cases and OneWayToSource carry the target's 30 back; the others leave
        // the source at 20.
        EXPECT_EQ(from->GetValue(*c.Property).Unbox<int>(), c.FollowsTarget ? 30 : 20);
    }
}

TEST_F(BindingTest, ConverterGetsEachSidesTypeTheParameterAndTheCurrentCulture) {
    auto converter = std::make_shared<StepConverter>(10, -10);
    // Default mode on TwoWayNumberProperty makes this binding two-way.
    target->SetBinding(
        Node::TwoWayNumberProperty,
        std::make_shared<Binding>("Number", BindingMode::Default, converter, Object("p"), source));
    // Trace: the source's 5 goes through Convert, and 5 + 10 = 15.
    EXPECT_EQ(target->GetValue(Node::TwoWayNumberProperty).Unbox<int>(), 15);
    target->SetValue(Node::TwoWayNumberProperty, 40);
    // Trace back: 40 goes through ConvertBack, and 40 - 10 = 30.
    EXPECT_EQ(source->Number(), 30);

    // Exactly two calls are made: writing 30 into the source does not go through Convert back to
    // the target.
    ASSERT_EQ(converter->Calls.size(), 2u);
    const auto& toTarget = converter->Calls[0];
    EXPECT_FALSE(toTarget.Back);
    EXPECT_EQ(toTarget.Value, 5);
    // Convert receives the target property's type, and ConvertBack receives the source property's
    // type.
    EXPECT_EQ(toTarget.TargetType, &Node::TwoWayNumberProperty.ReturnType());
    EXPECT_EQ(toTarget.Parameter.AsText(), "p");
    EXPECT_EQ(toTarget.Culture, &Runtime::CultureInfo::CurrentCulture());
    const auto& toSource = converter->Calls[1];
    EXPECT_TRUE(toSource.Back);
    EXPECT_EQ(toSource.Value, 40);
    EXPECT_EQ(toSource.TargetType, &Node::NumberProperty.ReturnType());
    EXPECT_EQ(toSource.Parameter.AsText(), "p");
}

TEST_F(BindingTest, ValueForATextPropertyArrivesAsItsTextForm) {
    target->SetBinding(Node::TextProperty, BindingTo(source, "Number"));
    // With no converter, the int 5 reaches the string property as the text 5.
    EXPECT_EQ(target->GetValue(Node::TextProperty).AsText(), "5");
}

TEST_F(BindingTest, TwoWayDoesNotPingPong) {
    // A converter that never gives back what it was given would loop without the guard.
    auto converter = std::make_shared<StepConverter>(1, 1);
    target->SetBinding(
        Node::NumberProperty,
        std::make_shared<Binding>("Number", BindingMode::TwoWay, converter, Object(), source));
    // Trace: 5 + 1 = 6 reaches the target, and the source keeps 5 because the change it caused is
    // not converted back again.
    EXPECT_EQ(target->Number(), 6);
    EXPECT_EQ(source->Number(), 5);
    source->SetNumber(1);
    // 1 + 1 = 2 reaches the target, and the source stays at 1.
    EXPECT_EQ(target->Number(), 2);
    EXPECT_EQ(source->Number(), 1);
    target->SetNumber(7);
    // Trace back: 7 + 1 = 8 reaches the source, and the target stays at 7.
    EXPECT_EQ(source->Number(), 8);
    EXPECT_EQ(target->Number(), 7);
}

TEST_F(BindingTest, ConverterExceptionsReachTheCaller) {
    auto binding = std::make_shared<Binding>(
        "Number", BindingMode::OneWay, std::make_shared<ThrowingConverter>(), Object(), source);
    // The converter runs during SetBinding for the first transfer, so its exception comes out of
    // SetBinding.
    EXPECT_THROW(target->SetBinding(Node::NumberProperty, binding),
                 Runtime::NotImplementedException);
}

TEST_F(BindingTest, OneWayToSourceCarriesAReadOnlyPropertyOut) {
    auto behavior = std::make_shared<Node>();
    auto toggle = std::make_shared<Kit::Switch>();
    toggle->SetIsToggled(true);
    // With Default mode on the read-only IsValid, the first transfer goes out to the source, so
    // the toggle takes IsValid's false.
    behavior->SetBinding(Node::IsValidProperty, BindingTo(toggle, "IsToggled"));
    EXPECT_FALSE(toggle->IsToggled());
    // Writing through the key carries the new value out to the toggle.
    behavior->SetValue(Node::IsValidPropertyKey, true);
    EXPECT_TRUE(toggle->IsToggled());
    toggle->SetIsToggled(false);
    // Changes made on the toggle do not come back into the read-only property.
    EXPECT_TRUE(behavior->GetValue(Node::IsValidProperty).Unbox<bool>());
}

TEST_F(BindingTest, ModesThatWriteAReadOnlyTargetAreRefused) {
    // Each mode that would write into the read-only target throws at SetBinding.
    for (auto mode : {BindingMode::OneWay, BindingMode::TwoWay, BindingMode::OneTime}) {
        EXPECT_THROW(target->SetBinding(Node::IsValidProperty, BindingTo(source, "IsValid", mode)),
                     Runtime::InvalidOperationException);
    }
}

TEST_F(BindingTest, WritingAReadOnlySourceIsRefused) {
    auto toggle = std::make_shared<Kit::Switch>();
    toggle->SetBinding(Kit::Switch::IsToggledProperty, BindingTo(source, "IsValid"));
    // Setting the toggle tries to carry the value back into the read-only IsValid, which throws
    // and leaves IsValid false.
    EXPECT_THROW(toggle->SetIsToggled(true), Runtime::InvalidOperationException);
    EXPECT_FALSE(source->GetValue(Node::IsValidProperty).Unbox<bool>());
}

TEST_F(BindingTest, UnknownPathIsAnError) {
    // A path that names no property on the source throws at SetBinding.
    EXPECT_THROW(target->SetBinding(Node::NumberProperty, BindingTo(source, "Nope")),
                 Runtime::ArgumentException);
}

TEST_F(BindingTest, BindingWithoutSourceDoesNothing) {
    // With no source given, the binding neither transfers nor follows anything.
    target->SetBinding(Node::NumberProperty, std::make_shared<Binding>("Number"));
    source->SetNumber(1);
    EXPECT_EQ(target->Number(), 9);
}

TEST_F(BindingTest, RelativeSelfBindsToTheTargetItself) {
    auto binding = std::make_shared<Binding>("Number");
    // The target serves as its own source, so its Number 9 shows as the text 9 and follows later
    // changes.
    binding->SetSource(Kit::RelativeSource::Self());
    target->SetBinding(Node::TextProperty, binding);
    EXPECT_EQ(target->GetValue(Node::TextProperty).AsText(), "9");
    target->SetNumber(3);
    EXPECT_EQ(target->GetValue(Node::TextProperty).AsText(), "3");
}

TEST_F(BindingTest, RemovedBindingStopsFollowingAndKeepsTheValue) {
    target->SetBinding(Node::NumberProperty, BindingTo(source, "Number"));
    target->RemoveBinding(Node::NumberProperty);
    source->SetNumber(1);
    // The target keeps 5, the last value it received.
    EXPECT_EQ(target->Number(), 5);
}

TEST_F(BindingTest, NewBindingReplacesTheOld) {
    auto other = std::make_shared<Node>();
    other->SetNumber(2);
    target->SetBinding(Node::NumberProperty, BindingTo(source, "Number"));
    target->SetBinding(Node::NumberProperty, BindingTo(other, "Number"));
    source->SetNumber(1);
    // Only the second binding's source is followed.
    EXPECT_EQ(target->Number(), 2);
}

TEST_F(BindingTest, TargetThatDiesFirstLeavesTheSourceClean) {
    target->SetBinding(Node::NumberProperty, BindingTo(source, "Number"));
    target.reset();
    source->SetNumber(1);
    // Once the target is gone and the source changes, no handler is left subscribed to the source.
    EXPECT_EQ(source->PropertyChanged.Count(), 0u);
}

TEST_F(BindingTest, SourceThatGoesLeavesTheBindingIdle) {
    target->SetBinding(Node::TwoWayNumberProperty, BindingTo(source, "TwoWayNumber"));
    const std::weak_ptr<Node> gone = source;
    source.reset();
    // The binding held no strong reference to the source.
    EXPECT_TRUE(gone.expired());
    target->SetValue(Node::TwoWayNumberProperty, 4);
    // A write on the target after its source has gone is stored and carried nowhere.
    EXPECT_EQ(target->GetValue(Node::TwoWayNumberProperty).Unbox<int>(), 4);
    target.reset();
}

TEST_F(BindingTest, BindingWhoseSourceHasGoneDoesNothing) {
    auto binding = BindingTo(source, "Number");
    source.reset();
    EXPECT_TRUE(binding->Source().IsNull());
    target->SetBinding(Node::NumberProperty, binding);
    // Binding to a source that has already gone leaves the target at 9.
    EXPECT_EQ(target->Number(), 9);
}

TEST_F(BindingTest, SourceThatIsAValueIsKept) {
    // Path "." with a plain string as the source binds that value itself.
    target->SetBinding(Node::TextProperty, std::make_shared<Binding>(".", BindingMode::OneWay,
                                                                     nullptr, Object(), "kept"));
    EXPECT_EQ(target->GetValue(Node::TextProperty).AsText(), "kept");
}

}  // namespace
