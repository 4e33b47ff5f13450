/*
 * Typed tests run the same cases against both MaxLength classes. Each cuts an entry's new text to
 * its first MaxLength UTF-16 units, drops a surrogate pair whole rather than split it, and treats
 * a negative limit as 0. Each also leaves a null text alone and stops cutting once detached.
 * Limited sets the starting text, then the limit, attaches the behaviour and subscribes the
 * counter last. The starting text is therefore never cut or counted, and the counter's handler
 * runs after the behaviour's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "behaviours/MaxLengthAtLimitBehavior.h"
#include "behaviours/MaxLengthOverLimitBehavior.h"
#include "platform/kit/Label.h"

namespace Tallowbrook {
namespace {

// "😀" is one character of two UTF-16 units.
const std::string Pair = "\xF0\x9F\x98\x80";

// Counts an entry's text changes.
struct ChangeCounter {
    int changes = 0;
    void OnTextChanged(const Runtime::Object&, const Kit::TextChangedEventArgs&) { ++changes; }
};

template <class B>
struct Limited {
    std::shared_ptr<Kit::Entry> entry = std::make_shared<Kit::Entry>();
    std::shared_ptr<B> behaviour = std::make_shared<B>();
    ChangeCounter counter;
    // The text is set before attaching, so a starting text over the limit is kept as it is.
    Limited(std::int32_t maxLength, const std::optional<std::string>& text) {
        entry->SetText(text);
        behaviour->SetMaxLength(maxLength);
        entry->Behaviors().Add(behaviour);
        entry->TextChanged.Add(
            Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>::Bind<
                &ChangeCounter::OnTextChanged>(&counter));
    }
};

struct CutCase {
    std::int32_t maxLength;
    std::string before;
    std::string typed;
    std::string after;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.maxLength << ": \"" << c.before << "\" -> \"" << c.typed << "\"";
}

template <class B>
class MaxLengthBehaviourTest : public testing::Test {};

using LimitClasses = testing::Types<MaxLengthAtLimitBehavior, MaxLengthOverLimitBehavior>;
TYPED_TEST_SUITE(MaxLengthBehaviourTest, LimitClasses);

// Both classes leave the same text for every limit of 0 or more.
TYPED_TEST(MaxLengthBehaviourTest, KeepsTheFirstMaxLengthUnitsOfTheNewText) {
    // Worked example for the pair cases: "ab" plus a pair is four units, so a limit of 3 would
    // fall inside the pair and leaves "ab" instead.
    const CutCase cases[] = {
        {5, "abcde", "abcdef", "abcde"},   // typed at the end: removed again
        {5, "abcde", "xabcde", "xabcd"},   // typed at the start: the last character goes
        {5, "", "abcdefghijkl", "abcde"},  // a paste
        {5, "abcd", "abcde", "abcde"},
        {5, "abc", "abcd", "abcd"},
        {0, "", "a", ""},                   // the default keeps the entry empty
        {-3, "", "ab", ""},                 // a negative limit keeps nothing, as 0 does
        {3, "", "ab" + Pair, "ab"},         // the pair would be split: it goes whole
        {4, "", "ab" + Pair, "ab" + Pair},  // a pair counts two units
        {2, "", Pair + Pair, Pair},
        {3, "", "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},  // two-byte characters are one unit
    };
    for (const CutCase& c : cases) {
        // A fresh entry, behaviour and counter for each case, so nothing carries over.
        Limited<TypeParam> limited(c.maxLength, c.before);
        limited.entry->SetText(c.typed);
        EXPECT_EQ(limited.entry->Text(), c.after) << testing::PrintToString(c);
    }
}

TYPED_TEST(MaxLengthBehaviourTest, TextAtTheLimitStaysWithNoFurtherChange) {
    Limited<TypeParam> limited(5, "abcd");
    // Exactly five units is within the limit, so only the typed change is counted.
    limited.entry->SetText("abcde");
    EXPECT_EQ(limited.entry->Text(), "abcde");
    EXPECT_EQ(limited.counter.changes, 1);
}

TYPED_TEST(MaxLengthBehaviourTest, ACutIsOneMoreChangeWithTheCutText) {
    Limited<TypeParam> limited(5, "");
    // Eight units over a limit of five: the counter sees the typed change and then the cut's own
    // change.
    limited.entry->SetText("abcdefgh");
    EXPECT_EQ(limited.counter.changes, 2);
}

TYPED_TEST(MaxLengthBehaviourTest, AMegabytePasteIsCutAtOnce) {
    Limited<TypeParam> limited(24, "");
    // 1 << 20 is 1048576 units cut to 24 with still only two changes, so the cut is made in one
    // step.
    limited.entry->SetText(std::string(1 << 20, 'x'));
    EXPECT_EQ(limited.entry->Text(), std::string(24, 'x'));
    EXPECT_EQ(limited.counter.changes, 2);
}

TYPED_TEST(MaxLengthBehaviourTest, ALowerLimitCutsOnlyAtTheNextChange) {
    Limited<TypeParam> limited(10, "");
    limited.entry->SetText("abcdefgh");
    // Lowering the limit does not touch the current text; the next change applies it, cutting nine
    // units to three.
    limited.behaviour->SetMaxLength(3);
    EXPECT_EQ(limited.entry->Text(), "abcdefgh");
    limited.entry->SetText("abcdefghi");
    EXPECT_EQ(limited.entry->Text(), "abc");
}

TYPED_TEST(MaxLengthBehaviourTest, ANullTextIsLeftAlone) {
    // Limit 0 with a null text should neither throw nor turn it into an empty string.
    Limited<TypeParam> limited(0, "abc");
    EXPECT_NO_THROW(limited.entry->SetText(std::nullopt));
    EXPECT_EQ(limited.entry->Text(), std::nullopt);
}

TYPED_TEST(MaxLengthBehaviourTest, DetachingStopsTheCut) {
    Limited<TypeParam> limited(2, "");
    limited.entry->Behaviors().Remove(limited.behaviour);
    limited.entry->SetText("abcdef");
    EXPECT_EQ(limited.entry->Text(), "abcdef");
}

TYPED_TEST(MaxLengthBehaviourTest, ASenderOfAnotherClassIsRefusedWhenACutIsDue) {
    // "a" is within the limit of 2, so no cut is due and the Label sender is never cast; "abc"
    // needs a cut, and the cast fails.
    Limited<TypeParam> limited(2, "");
    const Runtime::Object label(std::make_shared<Kit::Label>());
    EXPECT_NO_THROW(limited.entry->TextChanged.Invoke(label, {std::nullopt, "a"}));
    EXPECT_THROW(limited.entry->TextChanged.Invoke(label, {std::nullopt, "abc"}),
                 Runtime::InvalidCastException);
}

TYPED_TEST(MaxLengthBehaviourTest, MaxLengthIsAWritableOneWayPropertySharedByName) {
    const Kit::BindableProperty& property = TypeParam::MaxLengthProperty;
    EXPECT_EQ(property.PropertyName(), "MaxLength");
    EXPECT_FALSE(property.IsReadOnly());
    EXPECT_EQ(property.DefaultBindingMode(), Kit::BindingMode::OneWay);
    // The default limit is 0, read both from the property and from a fresh instance.
    EXPECT_TRUE(property.DefaultValue().Equals(std::int32_t{0}));
    EXPECT_EQ(&property.DeclaringType(), &TypeParam::ClassType());
    EXPECT_EQ(TypeParam().MaxLength(), 0);
}

// The at-limit class writes an empty text back at the default limit, so it needs the entry; the
// over-limit class never acts on an empty text.
TEST(MaxLengthBehaviourTest, OnlyTheAtLimitClassActsOnAnEmptyText) {
    // With limit 0 and a new empty text, only the at-limit class casts the sender, so only it
    // throws; the two classes also own separate property objects.
    Limited<MaxLengthAtLimitBehavior> atLimit(0, "");
    Limited<MaxLengthOverLimitBehavior> overLimit(0, "");
    const Runtime::Object label(std::make_shared<Kit::Label>());
    EXPECT_THROW(atLimit.entry->TextChanged.Invoke(label, {"a", ""}),
                 Runtime::InvalidCastException);
    EXPECT_NO_THROW(overLimit.entry->TextChanged.Invoke(label, {"a", ""}));
    EXPECT_NE(&MaxLengthAtLimitBehavior::MaxLengthProperty,
              &MaxLengthOverLimitBehavior::MaxLengthProperty);
}

}  // namespace
}  // namespace Tallowbrook
