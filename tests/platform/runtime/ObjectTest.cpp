/*
 * Tests the boxed Object value and the type information behind it. The tests cover text forms per
 * boxed type, null handling, equality, unboxing and class casts, and type relations, plus removing
 * handlers from an Event. Thing and OtherThing are two unrelated ObjectBase classes registered
 * through TB_OBJECT. Their type names are what the cast error message is checked to contain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace Runtime {
namespace {

class Thing : public ObjectBase {
    TB_OBJECT(Thing, ObjectBase, "Tests.Thing")
};

class OtherThing : public ObjectBase {
    TB_OBJECT(OtherThing, ObjectBase, "Tests.OtherThing")
};

// Each value formats by its own boxed type. The expected texts show doubles switching to exponent
// form with a signed exponent of at least two digits, so 1e-5 reads 1E-05. Infinities and NaN get
// names, and a float keeps its short form 2.5.
TEST(ObjectTest, TextFormsFollowTheValuesOwnType) {
    const struct {
        Object value;
        const char* text;
    } cases[] = {
        {true, "True"},
        {false, "False"},
        {std::int32_t{-42}, "-42"},
        {std::int64_t{1} << 40, "1099511627776"},
        {0.1, "0.1"},
        {1e20, "1E+20"},
        {1e-5, "1E-05"},
        {2.5f, "2.5"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
        {"", ""},
        {"text", "text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

// A default Object is null: asking it for its type or text throws, yet it equals an Object built
// from nullptr. An absent optional string does not equal the empty string.
TEST(ObjectTest, NullHasNoTypeAndNoText) {
    EXPECT_THROW(Object().GetType(), NullReferenceException);
    EXPECT_THROW(Object().ToString(), NullReferenceException);
    EXPECT_FALSE(Object(std::optional<std::string>{}).Equals(Object("")));
    EXPECT_TRUE(Object().Equals(Object(nullptr)));
}

// Equality checks the boxed type before the value, so int32 3 differs from int64 3 and from 3.0.
// NaN equals NaN here, unlike with the == operator. Class instances compare by identity: two
// separate Things are unequal.
TEST(ObjectTest, EqualityNeedsTheSameTypeAndValue) {
    EXPECT_TRUE(Object(3).Equals(Object(3)));
    EXPECT_FALSE(Object(3).Equals(Object(std::int64_t{3})));
    EXPECT_FALSE(Object(3).Equals(Object(3.0)));
    EXPECT_TRUE(Object(std::nan("")).Equals(Object(std::nan(""))));
    EXPECT_TRUE(Object("a").Equals(Object(std::string("a"))));
    auto thing = std::make_shared<Thing>();
    EXPECT_TRUE(Object(thing).Equals(Object(thing)));
    EXPECT_FALSE(Object(thing).Equals(Object(std::make_shared<Thing>())));
}

// Unbox demands the exact boxed type, with no widening from int32 to int64. As on a null Object
// yields nullptr instead of throwing, while As to an unrelated class throws an
// InvalidCastException whose message names both registered type names.
TEST(ObjectTest, UnboxingChecksTheType) {
    EXPECT_EQ(Object(7).Unbox<std::int32_t>(), 7);
    EXPECT_THROW(Object(7).Unbox<std::int64_t>(), InvalidCastException);
    EXPECT_THROW(Object().Unbox<bool>(), NullReferenceException);
    EXPECT_THROW(Object(1).AsText(), InvalidCastException);
    EXPECT_EQ(Object().AsText(), std::nullopt);

    Object thing(std::make_shared<Thing>());
    EXPECT_TRUE(thing.Is<Thing>());
    EXPECT_NE(thing.As<ObjectBase>(), nullptr);
    EXPECT_EQ(Object().As<Thing>(), nullptr);
    try {
        thing.As<OtherThing>();
        FAIL() << "a cast to another class must fail";
    } catch (const InvalidCastException& e) {
        EXPECT_NE(e.Message().find("Tests.Thing"), std::string::npos);
        EXPECT_NE(e.Message().find("Tests.OtherThing"), std::string::npos);
    }
}

// IsAssignableFrom follows the base named in TB_OBJECT, so ObjectBase accepts Thing but Thing does
// not accept its sibling. A null Object is an instance of no type.
TEST(ObjectTest, TypesKnowTheirBasesAndNullability) {
    EXPECT_EQ(Object(1).GetType().Name(), "System.Int32");
    EXPECT_TRUE(ObjectBase::ClassType().IsAssignableFrom(Thing::ClassType()));
    EXPECT_FALSE(Thing::ClassType().IsAssignableFrom(OtherThing::ClassType()));
    EXPECT_TRUE(TypeOf<bool>().IsValueType());
    EXPECT_FALSE(TypeOf<std::string>().IsValueType());
    EXPECT_FALSE(Thing::ClassType().IsInstanceOfType(Object()));
}

// Handle adds its argument, so calls counts invocations only because every Invoke below passes 1.
struct Counter {
    int calls = 0;
    void Handle(int value) { calls += value; }
};

// Delegates bound to the same method and object compare equal, so Remove takes out a handler built
// anew. With a added twice, one Remove leaves one copy of a. Removing more often than a was added
// changes nothing, leaving only b's handler, hence a count of 1.
TEST(EventTest, AHandlerIsRemovedByMakingItAgain) {
    Event<int> event;
    Counter a;
    Counter b;
    event.Add(Delegate<int>::Bind<&Counter::Handle>(&a));
    event.Add(Delegate<int>::Bind<&Counter::Handle>(&b));
    event.Add(Delegate<int>::Bind<&Counter::Handle>(&a));
    event.Remove(Delegate<int>::Bind<&Counter::Handle>(&a));
    event.Invoke(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    event.Remove(Delegate<int>::Bind<&Counter::Handle>(&a));
    event.Remove(Delegate<int>::Bind<&Counter::Handle>(&a));  // nothing left to remove
    event.Invoke(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(event.Count(), 1U);
}

}  // namespace
}  // namespace Runtime
