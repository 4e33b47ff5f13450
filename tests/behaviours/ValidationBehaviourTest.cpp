/*
 * Tests the entry validation behaviours: number and integer parsing under the current culture,
 * regex and pattern matching, and the text colour each one sets, the default when valid and
 * crimson when not. Attached pairs an entry with one behaviour; setting the entry's text raises
 * TextChanged, which the behaviour handles. DiagnosticLines swaps the debug sink for a scope, so
 * tests can count the diagnostic lines written. Other tests check property-change order, IsValid
 * metadata, wrong senders, null text and a regex match that runs past its time limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviours/IntegerValidationBehavior.h"
#include "behaviours/InvalidInputColor.h"
#include "behaviours/NumberValidationBehavior.h"
#include "behaviours/PatternValidationBehavior.h"
#include "behaviours/RegexValidationBehavior.h"
#include "platform/kit/Colors.h"
#include "platform/kit/Label.h"
#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Debug.h"

namespace Tallowbrook {
namespace {

// The colours a verdict is expected to produce: crimson for invalid text and the palette default
// for valid text.
constexpr Runtime::Color Invalid = Kit::Colors::Crimson;
constexpr Runtime::Color Valid = Kit::Colors::Default;

// An entry with one behaviour attached, the way a layout attaches it.
template <class B>
struct Attached {
    std::shared_ptr<Kit::Entry> entry = std::make_shared<Kit::Entry>();
    std::shared_ptr<B> behaviour = std::make_shared<B>();
    // Behaviours added to the entry's Behaviors collection attach to it and start handling its
    // text changes.
    Attached() { entry->Behaviors().Add(behaviour); }
};

// Collects diagnostic lines for the life of the scope.
class DiagnosticLines {
public:
    DiagnosticLines() {
        // SetSink returns the sink it replaced; the destructor puts that sink back, so collection
        // lasts only for this object's lifetime.
        previous_ =
            Runtime::Debug::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~DiagnosticLines() { Runtime::Debug::SetSink(previous_); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    Runtime::Debug::Sink previous_;
    std::vector<std::string> lines_;
};

TEST(InvalidInputColorTest, IsThePalettesCrimsonAndValidInputGetsTheDefault) {
    EXPECT_EQ(InvalidInputColor::Value, Kit::Colors::Crimson);
    EXPECT_EQ(InvalidInputColor::TextColorFor(true), Kit::Colors::Default);
    EXPECT_EQ(InvalidInputColor::TextColorFor(false), Kit::Colors::Crimson);
}

// One parse case: the culture name, the text, and the expected verdicts of the number and integer
// behaviours.
struct ParseCase {
    const char* culture;
    std::string text;
    bool number;
    bool integer;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.culture << " \"" << c.text << "\"";
}

class ParsingBehaviourTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsingBehaviourTest, VerdictAndColourFollowTheCurrentCulture) {
    const ParseCase& c = GetParam();
    // The culture scope is opened before the behaviours exist and stays open while the text is set
    // and parsed.
    const Runtime::CultureInfo::Scope culture(c.culture);
    Attached<NumberValidationBehavior> number;
    Attached<IntegerValidationBehavior> integer;

    number.entry->SetText(c.text);
    integer.entry->SetText(c.text);

    EXPECT_EQ(number.behaviour->IsValid(), c.number);
    EXPECT_EQ(number.entry->TextColor(), c.number ? Valid : Invalid);
    EXPECT_EQ(integer.entry->TextColor(), c.integer ? Valid : Invalid);
}

// Surrounding spaces and a leading sign are accepted. 3000000000 is above the int32 maximum, so it
// is a number but not an integer, while -2147483648, the int32 minimum, is still an integer.
INSTANTIATE_TEST_SUITE_P(
    Cultures, ParsingBehaviourTest,
    testing::Values(
        ParseCase{"en-US", "", false, false}, ParseCase{"en-US", "  42  ", true, true},
        ParseCase{"en-US", "-7", true, true}, ParseCase{"en-US", "12abc", false, false},
        ParseCase{"en-US", "3.5", true, false}, ParseCase{"en-US", "1e5", true, false},
        ParseCase{"en-US", "3000000000", true, false},
        ParseCase{"en-US", "-2147483648", true, true}, ParseCase{"en-US", "1,234", true, false},
        // The group separator read where a decimal separator was meant.
        ParseCase{"en-US", "3,5", true, false}, ParseCase{"en-US", "NaN", true, false},
        ParseCase{"de-DE", "3,5", true, false}, ParseCase{"de-DE", "1.234", true, false},
        ParseCase{"de-DE", "3.5e2", true, false}, ParseCase{"fr-FR", "3,5", true, false},
        ParseCase{"", " +12 ", true, true}, ParseCase{"", "1.5.6", false, false}));

TEST(ParsingBehaviourTest, TheCulturesInfinitySymbolsAloneAreNumbersButNotIntegers) {
    for (const char* name : {"", "en-US", "sv-SE"}) {
        const Runtime::CultureInfo::Scope culture(name);
        // The symbols are read from each culture's NumberFormat, so the expected text follows the
        // culture under test.
        const auto& format = Runtime::CultureInfo::CurrentCulture().NumberFormat();
        for (const std::string& symbol : {format.PositiveInfinitySymbol(),
                                          format.NegativeInfinitySymbol(), format.NaNSymbol()}) {
            Attached<NumberValidationBehavior> number;
            Attached<IntegerValidationBehavior> integer;
            // The spaces around the symbol check that padding is accepted here too.
            number.entry->SetText(" " + symbol + " ");
            integer.entry->SetText(" " + symbol + " ");
            EXPECT_TRUE(number.behaviour->IsValid()) << name << " " << symbol;
            EXPECT_EQ(integer.entry->TextColor(), Invalid) << name << " " << symbol;
        }
    }
}

TEST(ParsingBehaviourTest, ANullTextIsInvalidForBoth) {
    const Runtime::CultureInfo::Scope culture("en-US");
    Attached<NumberValidationBehavior> number;
    Attached<IntegerValidationBehavior> integer;
    number.entry->SetText("12");
    integer.entry->SetText("12");

    // A null text after a valid one turns both behaviours invalid, and both entries go crimson.
    number.entry->SetText(std::nullopt);
    integer.entry->SetText(std::nullopt);

    EXPECT_FALSE(number.behaviour->IsValid());
    EXPECT_EQ(number.entry->TextColor(), Invalid);
    EXPECT_EQ(integer.entry->TextColor(), Invalid);
}

// One match case: the text, and the expected verdicts of the regex and pattern behaviours.
struct MatchCase {
    std::string text;
    bool regex;
    bool pattern;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

class MatchingBehaviourTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchingBehaviourTest, VerdictAndColourFollowThePattern) {
    const MatchCase& c = GetParam();
    const Runtime::CultureInfo::Scope culture("en-US");
    Attached<RegexValidationBehavior> regex;
    Attached<PatternValidationBehavior> pattern;

    regex.entry->SetText(c.text);
    pattern.entry->SetText(c.text);

    EXPECT_EQ(regex.behaviour->IsValid(), c.regex);
    EXPECT_EQ(regex.entry->TextColor(), c.regex ? Valid : Invalid);
    EXPECT_EQ(pattern.entry->TextColor(), c.pattern ? Valid : Invalid);
}

// In these cases the regex accepts text that starts with a letter followed by letters, digits,
// spaces, hyphens, underscores or dots. The pattern accepts only AB1234, rejecting the lower-case
// form, a seventh character and a leading space.
INSTANTIATE_TEST_SUITE_P(
    Texts, MatchingBehaviourTest,
    testing::Values(MatchCase{"", false, false}, MatchCase{"alice", true, false},
                    // Letter case counts only for the code pattern.
                    MatchCase{"Alice B.", true, false}, MatchCase{"AB1234", true, true},
                    MatchCase{"ab1234", true, false}, MatchCase{"a-b_c d.e9", true, false},
                    MatchCase{"1alice", false, false}, MatchCase{"alice!", false, false},
                    MatchCase{"AB12345", true, false}, MatchCase{" AB1234", false, false}));

// Each text change sets both the verdict and the colour, so the colour moves back and forth with
// the text and never sticks at crimson.
TEST(ValidationBehaviourTest, ColourGoesToInvalidAndBackAsTheTextChanges) {
    const Runtime::CultureInfo::Scope culture("en-US");
    Attached<NumberValidationBehavior> number;
    const std::vector<std::pair<std::string, bool>> steps = {
        {"1", true}, {"1x", false}, {"1", true}, {"", false}, {"2.5", true}};
    for (const auto& [text, valid] : steps) {
        number.entry->SetText(text);
        EXPECT_EQ(number.behaviour->IsValid(), valid) << text;
        EXPECT_EQ(number.entry->TextColor(), valid ? Valid : Invalid) << text;
    }
}

TEST(ValidationBehaviourTest, AttachingAloneChangesNothing) {
    auto entry = std::make_shared<Kit::Entry>();
    entry->SetText("not a number");
    // Blue is a colour neither verdict would set, so any change on attach would show up here.
    entry->SetTextColor(Kit::Colors::Blue);
    auto number = std::make_shared<NumberValidationBehavior>();
    auto regex = std::make_shared<RegexValidationBehavior>();
    entry->Behaviors().Add(number);
    entry->Behaviors().Add(regex);

    // Attaching triggers no check: the colour stays blue and IsValid keeps its default false, even
    // though the text is not a number.
    EXPECT_EQ(entry->TextColor(), Kit::Colors::Blue);
    EXPECT_FALSE(number->IsValid());
    EXPECT_FALSE(regex->IsValid());
}

TEST(ValidationBehaviourTest, IsValidChangesBeforeTheColourAndIsReadBack) {
    const Runtime::CultureInfo::Scope culture("en-US");
    Attached<RegexValidationBehavior> regex;
    std::vector<std::string> order;
    // Records every changed property name from both the behaviour and the entry, in one list, in
    // the order they were raised.
    struct Recorder {
        std::vector<std::string>* order;
        void OnChanged(Kit::BindableObject&, const Kit::BindableProperty& property) {
            order->push_back(property.PropertyName());
        }
    } recorder{&order};
    using Changed = Runtime::Delegate<Kit::BindableObject&, const Kit::BindableProperty&>;
    // Bind calls OnChanged on recorder, which lives on the stack and outlives both handlers' use
    // in this test.
    regex.behaviour->PropertyChanged.Add(Changed::Bind<&Recorder::OnChanged>(&recorder));
    regex.entry->PropertyChanged.Add(Changed::Bind<&Recorder::OnChanged>(&recorder));

    regex.entry->SetText("1abc");
    regex.entry->SetText("abc");

    // The entry reports its text after its handlers ran. The first verdict, invalid, equals the
    // default and changes nothing; the second changes IsValid, then the colour.
    EXPECT_EQ(order,
              (std::vector<std::string>{"TextColor", "Text", "IsValid", "TextColor", "Text"}));
}

// Each class declares its own IsValid property, read-only and defaulting to OneWayToSource, so a
// binding carries the verdict out to its source.
TEST(ValidationBehaviourTest, TheTwoIsValidPropertiesShareTheirNameButNotTheirClass) {
    const Kit::BindableProperty& regex = RegexValidationBehavior::IsValidProperty;
    const Kit::BindableProperty& number = NumberValidationBehavior::IsValidProperty;
    EXPECT_NE(&regex, &number);
    for (const Kit::BindableProperty* p : {&regex, &number}) {
        EXPECT_EQ(p->PropertyName(), "IsValid");
        EXPECT_TRUE(p->IsReadOnly());
        EXPECT_EQ(p->DefaultBindingMode(), Kit::BindingMode::OneWayToSource);
        EXPECT_TRUE(p->DefaultValue().Equals(false));
        EXPECT_EQ(p->PropertyChanged(), nullptr);
    }
    EXPECT_EQ(&regex.DeclaringType(), &RegexValidationBehavior::ClassType());
    EXPECT_EQ(&number.DeclaringType(), &NumberValidationBehavior::ClassType());
    // The read-only property is exposed through its key, and the key's property is the same object
    // as IsValidProperty.
    EXPECT_EQ(&RegexValidationBehavior::IsValidPropertyKey.BindableProperty(), &regex);
    // The regex and pattern behaviours use different Pattern values, which is why their verdicts
    // differ in the match cases.
    EXPECT_NE(RegexValidationBehavior::Pattern, PatternValidationBehavior::Pattern);
}

// A sender that is not an entry is refused once the handler needs the entry; the publishing
// behaviours have set IsValid by then.
TEST(ValidationBehaviourTest, ASenderOfAnotherClassIsAnInvalidCast) {
    const Runtime::CultureInfo::Scope culture("en-US");
    auto label = std::make_shared<Kit::Label>();
    // Text change arguments with an old text of null and a new text of "12".
    const Kit::TextChangedEventArgs args(std::nullopt, "12");
    Attached<RegexValidationBehavior> regex;
    Attached<NumberValidationBehavior> number;
    Attached<IntegerValidationBehavior> integer;
    Attached<PatternValidationBehavior> pattern;

    // The sender is a label, not an entry, so the handler throws InvalidCastException once it
    // casts the sender.
    EXPECT_THROW(regex.entry->TextChanged.Invoke(Runtime::Object(label), {std::nullopt, "ab"}),
                 Runtime::InvalidCastException);
    EXPECT_THROW(number.entry->TextChanged.Invoke(Runtime::Object(label), args),
                 Runtime::InvalidCastException);
    EXPECT_THROW(integer.entry->TextChanged.Invoke(Runtime::Object(label), args),
                 Runtime::InvalidCastException);
    EXPECT_THROW(pattern.entry->TextChanged.Invoke(Runtime::Object(label), args),
                 Runtime::InvalidCastException);
    // The regex and number behaviours had already published IsValid for the valid new texts before
    // the cast failed.
    EXPECT_TRUE(regex.behaviour->IsValid());
    EXPECT_TRUE(number.behaviour->IsValid());
}

TEST(ValidationBehaviourTest, TheMatchersGiveNoVerdictForANullTextAndSaySo) {
    Attached<RegexValidationBehavior> regex;
    Attached<PatternValidationBehavior> pattern;
    regex.entry->SetText("abc");
    pattern.entry->SetText("abc");
    // Created after the first texts, so only lines written for the null texts are counted.
    const DiagnosticLines diagnostics;

    regex.entry->SetText(std::nullopt);
    pattern.entry->SetText(std::nullopt);

    // The regex behaviour gives no verdict on null text, so it keeps true and the default colour.
    // The pattern entry was already crimson from "abc", so its colour is unchanged too.
    EXPECT_TRUE(regex.behaviour->IsValid());
    EXPECT_EQ(regex.entry->TextColor(), Valid);
    EXPECT_EQ(pattern.entry->TextColor(), Invalid);
    // One diagnostic line per matcher for the null text, two in all.
    EXPECT_EQ(diagnostics.Lines().size(), 2U);
}

// Stands in a match that runs past its limit, which the real pattern cannot do.
class RunawayRegexBehavior : public RegexValidationBehavior {
protected:
    bool Match(const std::string& text, Runtime::TimeSpan matchTimeout) const override {
        if (text == "runaway") {
            limitSeen = matchTimeout;
            throw Runtime::RegexMatchTimeoutException();
        }
        return RegexValidationBehavior::Match(text, matchTimeout);
    }

public:
    // Mutable, because Match is const and still has to record the limit it saw.
    mutable Runtime::TimeSpan limitSeen;
};

TEST(ValidationBehaviourTest, AMatchPastItsTimeLimitKeepsTheEarlierVerdictAndColour) {
    Attached<RunawayRegexBehavior> regex;
    regex.entry->SetText("abc");
    const DiagnosticLines diagnostics;

    // The timeout is handled inside the behaviour, so it does not reach the caller of SetText.
    EXPECT_NO_THROW(regex.entry->SetText("runaway"));

    // The match is given a 250 millisecond limit.
    EXPECT_EQ(regex.behaviour->limitSeen, Runtime::TimeSpan::FromMilliseconds(250.0));
    // The verdict and colour from "abc" stay, and the timeout writes exactly one diagnostic line.
    EXPECT_TRUE(regex.behaviour->IsValid());
    EXPECT_EQ(regex.entry->TextColor(), Valid);
    EXPECT_EQ(diagnostics.Lines().size(), 1U);
    regex.entry->SetText("1abc");
    // A later text is still checked normally after the timeout.
    EXPECT_FALSE(regex.behaviour->IsValid());
}

}  // namespace
}  // namespace Tallowbrook
