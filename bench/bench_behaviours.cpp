// Each behaviour's whole handler (property and colour writes included) beside the check it makes,
// on the same input.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/IntegerValidationBehavior.h"
#include "behaviours/MaxLengthOverLimitBehavior.h"
#include "behaviours/NumberValidationBehavior.h"
#include "behaviours/RegexValidationBehavior.h"
#include "behaviours/TapSelectionGroupBehavior.h"
#include "platform/kit/BoxView.h"
#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Double.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Int32.h"
#include "platform/runtime/Regex.h"
#include "platform/runtime/Utf16.h"

namespace {

using Tallowbrook::RegexValidationBehavior;

// A valid text and an invalid one of the same length, taken in turn so that every handler run
// changes the verdict, the property and the colour.
struct TextPair {
    std::string valid;
    std::string invalid;
};

TextPair RegexTexts(std::size_t length) {
    // Builds a name that matches Pattern by cutting "alice" plus repeats of " smith.jr" to the
    // requested length. For 12 this gives "alice smith." and the invalid copy "alice smith!",
    // which fails because '!' is outside the character class. length must be at least 1, since the
    // last character is overwritten.
    std::string valid = "alice";
    while (valid.size() < length) {
        valid += " smith.jr";
    }
    valid.resize(length);
    std::string invalid = valid;
    invalid.back() = '!';
    return {valid, invalid};
}

template <class B>
struct Attached {
    // Adding the behaviour to the entry's Behaviors attaches it, which subscribes its handler.
    // sender wraps the same entry, so the handler can cast it back.
    std::shared_ptr<Kit::Entry> entry = std::make_shared<Kit::Entry>();
    std::shared_ptr<B> behaviour = std::make_shared<B>();
    Runtime::Object sender;
    Attached() : sender(entry) { entry->Behaviors().Add(behaviour); }
};

template <class B>
void RunHandler(benchmark::State& state, const TextPair& texts) {
    // The culture is fixed for the whole run, so separators such as the comma in " 12,345.678e-2 "
    // are read the same way on every machine.
    const Runtime::CultureInfo::Scope culture("en-US");
    Attached<B> attached;
    // Both events carry no old text; the regex handler reads only NewTextValue.
    const Kit::TextChangedEventArgs valid(std::nullopt, texts.valid);
    const Kit::TextChangedEventArgs invalid(std::nullopt, texts.invalid);
    bool flip = false;
    for (auto _ : state) {
        // The first call sends the invalid text and the calls alternate after that, so each call
        // flips the verdict.
        attached.entry->TextChanged.Invoke(attached.sender, flip ? valid : invalid);
        flip = !flip;
    }
}

void RegexHandler(benchmark::State& state) {
    RunHandler<RegexValidationBehavior>(state,
                                        RegexTexts(static_cast<std::size_t>(state.range(0))));
}

void RegexMatchAlone(benchmark::State& state) {
    const TextPair texts = RegexTexts(static_cast<std::size_t>(state.range(0)));
    const auto limit = Runtime::TimeSpan::FromMilliseconds(250.0);
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Runtime::Regex::IsMatch(flip ? texts.valid : texts.invalid,
                                                         RegexValidationBehavior::Pattern,
                                                         Runtime::RegexOptions::IgnoreCase, limit));
        flip = !flip;
    }
}

// A runaway pattern stopped by its time limit; each iteration should take 250 to 300 ms.
void RunawayMatchStopped(benchmark::State& state) {
    // Thirty letters a followed by '!' make the nested quantifier try every split of the run
    // before it fails, so only the time limit ends the match.
    const std::string input = std::string(30, 'a') + "!";
    const auto limit = Runtime::TimeSpan::FromMilliseconds(250.0);
    for (auto _ : state) {
        try {
            Runtime::Regex::IsMatch(input, "^(a+)+$", Runtime::RegexOptions::None, limit);
            // Reached only if IsMatch returns, which it should not do within the limit.
            state.SkipWithError("the runaway match was not stopped");
        } catch (const Runtime::RegexMatchTimeoutException&) {
        }
    }
}

// Each invalid text is its valid text with 'x' in place of the final space, so both have the same
// length.
const TextPair NumberTexts{" 12,345.678e-2 ", " 12,345.678e-2x"};
const TextPair IntegerTexts{" -2147483647 ", " -2147483647x"};

void NumberHandler(benchmark::State& state) {
    RunHandler<Tallowbrook::NumberValidationBehavior>(state, NumberTexts);
}

void NumberParseAlone(benchmark::State& state) {
    const Runtime::CultureInfo::Scope culture("en-US");
    bool flip = false;
    double value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Runtime::Double::TryParse(flip ? NumberTexts.valid : NumberTexts.invalid, value));
        flip = !flip;
    }
}

void IntegerHandler(benchmark::State& state) {
    RunHandler<Tallowbrook::IntegerValidationBehavior>(state, IntegerTexts);
}

void IntegerParseAlone(benchmark::State& state) {
    const Runtime::CultureInfo::Scope culture("en-US");
    bool flip = false;
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Runtime::Int32::TryParse(flip ? IntegerTexts.valid : IntegerTexts.invalid, value));
        flip = !flip;
    }
}

// The floor of both parses: the standard library's conversion of the bare number.
void FromCharsAlone(benchmark::State& state) {
    // Bare numbers with no spaces or grouping, since from_chars accepts neither.
    const std::string number = "12345.678e-2";
    const std::string integer = "-2147483647";
    for (auto _ : state) {
        double d = 0;
        std::int32_t i = 0;
        benchmark::DoNotOptimize(std::from_chars(number.data(), number.data() + number.size(), d));
        benchmark::DoNotOptimize(
            std::from_chars(integer.data(), integer.data() + integer.size(), i));
    }
}

// Five members of one group, attached to their views; taps go through the views' recognizers.
class TapRow {
public:
    // The group is set before the attach, so the members move from the ungrouped list into "bench"
    // in array order, and places 1 to 5 follow the array.
    TapRow() {
        for (auto& member : members_) {
            member.behaviour->SetGroupName("bench");
            member.view->Behaviors().Add(member.behaviour);
        }
    }
    void Tap(std::size_t place) {
        // place counts from 1, as SelectedPosition does. SendTapped raises the recognizer's Tapped
        // event, so the tap reaches OnTapped.
        Member& member = members_[place - 1];
        std::dynamic_pointer_cast<Kit::TapGestureRecognizer>(
            member.view->GestureRecognizers().At(0))
            ->SendTapped(*member.view);
    }

private:
    struct Member {
        std::shared_ptr<Kit::BoxView> view = std::make_shared<Kit::BoxView>();
        std::shared_ptr<Tallowbrook::TapSelectionGroupBehavior> behaviour =
            std::make_shared<Tallowbrook::TapSelectionGroupBehavior>();
    };
    std::array<Member, 5> members_;
};

// A tap on the fifth member when it is already chosen: one pass that changes only its own mark.
void TapOnFifthOfFive(benchmark::State& state) {
    TapRow row;
    // After this tap the fifth member is chosen, so each timed tap finds every member already in
    // its final state.
    row.Tap(5);
    for (auto _ : state) {
        row.Tap(5);
    }
}

// A tap on the first member, then on the fifth: the second tap turns four members on, each of
// which runs a nested pass.
void TapOnFirstThenFifthOfFive(benchmark::State& state) {
    TapRow row;
    for (auto _ : state) {
        // Tap(1) turns members 2 to 5 off, so each Tap(5) must turn members 1 to 4 back on.
        row.Tap(1);
        row.Tap(5);
    }
}

const std::string& Paste() {
    // Built once, on first use. The loop stops at the first repeat that reaches 1 << 20 bytes, so
    // the text can exceed 1 MiB by less than one repeat.
    static const std::string paste = [] {
        std::string text;
        while (text.size() < (1U << 20)) {
            text += "paste \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 ";
        }
        return text;
    }();
    return paste;
}

void CutOfMegabytePaste(benchmark::State& state) {
    Attached<Tallowbrook::MaxLengthOverLimitBehavior> attached;
    // A limit far below the paste's size. The same megabyte event is sent on every iteration.
    attached.behaviour->SetMaxLength(24);
    const Kit::TextChangedEventArgs paste(std::nullopt, Paste());
    for (auto _ : state) {
        attached.entry->TextChanged.Invoke(attached.sender, paste);
    }
    // The rate is reported in UTF-8 input bytes per second, so it compares directly with
    // CountOfMegabytePaste.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Paste().size()));
}

void CountOfMegabytePaste(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Runtime::Utf16::Length(Paste()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Paste().size()));
}

}  // namespace

// 12 is a keystroke-sized text and 10 KiB a long one; each size runs both the whole handler and
// the bare match.
BENCHMARK(RegexHandler)->Arg(12)->Arg(10 * 1024);
BENCHMARK(RegexMatchAlone)->Arg(12)->Arg(10 * 1024);
// Three iterations only, because each one lasts about as long as the 250 ms limit.
BENCHMARK(RunawayMatchStopped)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberHandler);
BENCHMARK(NumberParseAlone);
BENCHMARK(IntegerHandler);
BENCHMARK(IntegerParseAlone);
BENCHMARK(FromCharsAlone);
BENCHMARK(TapOnFifthOfFive);
BENCHMARK(TapOnFirstThenFifthOfFive);
BENCHMARK(CutOfMegabytePaste)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountOfMegabytePaste)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
