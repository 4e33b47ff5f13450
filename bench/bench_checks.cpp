// The keystroke checks of the entry behaviours: the time-limited regular-expression match and
// the number parses, each beside its floor (a bare PCRE2 JIT match, std::from_chars), and the
// time a runaway match takes to stop.

#define PCRE2_CODE_UNIT_WIDTH 8
#include <benchmark/benchmark.h>
#include <pcre2.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/runtime/CompiledRegex.h"
#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Double.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Int32.h"
#include "platform/runtime/Regex.h"

namespace {

using Runtime::RegexOptions;
using Runtime::TimeSpan;

constexpr const char* EmailPattern = "^[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,}$";
constexpr const char* CodePattern = "[A-Z]{2}\\d{4}";
const std::string EntryText = "someone.else@example.com";
// Ten kilobytes that the pattern must read to the end.
const std::string LongEmail = std::string(10 * 1024 - 12, 'a') + "@example.com";
const std::string LongCode = std::string(10 * 1024 - 6, 'x') + "AB1234";

const TimeSpan Limit = TimeSpan::FromMilliseconds(250.0);

// Each check runs in a culture without and one with Turkic letter case, whose patterns are
// rewritten for it.
constexpr const char* English = "en-US";
constexpr const char* Turkish = "tr-TR";

void TimeLimitedMatch(benchmark::State& state, const std::string& input, const char* pattern,
                      const char* culture) {
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCultureInfo(culture));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Runtime::Regex::IsMatch(input, pattern, RegexOptions::IgnoreCase, Limit));
    }
}

// The floor: one pcre2_jit_match of the very code the matcher runs (JIT code of separate
// compiles of one pattern differs in speed by its placement), with no cache lookup, no limit.
void BarePcre2Match(benchmark::State& state, const std::string& input, const char* pattern,
                    const char* culture) {
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCultureInfo(culture));
    const auto* code = Runtime::CompiledRegex::Get(pattern, RegexOptions::IgnoreCase).Plain();
    pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
    // A stack as large as the matcher's, so that a long match runs to its end.
    pcre2_jit_stack* stack = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
    pcre2_match_context* context = pcre2_match_context_create(nullptr);
    pcre2_jit_stack_assign(context, nullptr, stack);
    for (auto _ : state) {
        const int rc = pcre2_jit_match(code, reinterpret_cast<PCRE2_SPTR>(input.data()),
                                       input.size(), 0, 0, data, context);
        if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) {
            state.SkipWithError("the bare match failed");
            break;
        }
        benchmark::DoNotOptimize(rc);
    }
    pcre2_match_context_free(context);
    pcre2_jit_stack_free(stack);
    pcre2_match_data_free(data);
}

BENCHMARK_CAPTURE(TimeLimitedMatch, EntryText, EntryText, EmailPattern, English);
BENCHMARK_CAPTURE(BarePcre2Match, EntryText, EntryText, EmailPattern, English);
BENCHMARK_CAPTURE(TimeLimitedMatch, EntryTextTurkish, EntryText, EmailPattern, Turkish);
BENCHMARK_CAPTURE(BarePcre2Match, EntryTextTurkish, EntryText, EmailPattern, Turkish);
BENCHMARK_CAPTURE(TimeLimitedMatch, EntryCode, std::string("AB1234"), "^[A-Z]{2}\\d{4}$", English);
BENCHMARK_CAPTURE(BarePcre2Match, EntryCode, std::string("AB1234"), "^[A-Z]{2}\\d{4}$", English);
BENCHMARK_CAPTURE(TimeLimitedMatch, EntryCodeTurkish, std::string("AB1234"), "^[A-Z]{2}\\d{4}$",
                  Turkish);
BENCHMARK_CAPTURE(BarePcre2Match, EntryCodeTurkish, std::string("AB1234"), "^[A-Z]{2}\\d{4}$",
                  Turkish);
BENCHMARK_CAPTURE(TimeLimitedMatch, Email10K, LongEmail, EmailPattern, English);
BENCHMARK_CAPTURE(BarePcre2Match, Email10K, LongEmail, EmailPattern, English);
BENCHMARK_CAPTURE(TimeLimitedMatch, Email10KTurkish, LongEmail, EmailPattern, Turkish);
BENCHMARK_CAPTURE(BarePcre2Match, Email10KTurkish, LongEmail, EmailPattern, Turkish);
BENCHMARK_CAPTURE(TimeLimitedMatch, Code10K, LongCode, CodePattern, English);
BENCHMARK_CAPTURE(BarePcre2Match, Code10K, LongCode, CodePattern, English);
BENCHMARK_CAPTURE(TimeLimitedMatch, Code10KTurkish, LongCode, CodePattern, Turkish);
BENCHMARK_CAPTURE(BarePcre2Match, Code10KTurkish, LongCode, CodePattern, Turkish);

const std::string NumberText = "12345.678";
const std::string IntegerText = "-1234567";

void DoubleTryParse(benchmark::State& state) {
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCultureInfo("en-US"));
    for (auto _ : state) {
        double value = 0;
        benchmark::DoNotOptimize(Runtime::Double::TryParse(NumberText, value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(DoubleTryParse);

void DoubleFromChars(benchmark::State& state) {
    for (auto _ : state) {
        double value = 0;
        benchmark::DoNotOptimize(
            std::from_chars(NumberText.data(), NumberText.data() + NumberText.size(), value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(DoubleFromChars);

void Int32TryParse(benchmark::State& state) {
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCultureInfo("en-US"));
    for (auto _ : state) {
        std::int32_t value = 0;
        benchmark::DoNotOptimize(Runtime::Int32::TryParse(IntegerText, value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(Int32TryParse);

void Int32FromChars(benchmark::State& state) {
    for (auto _ : state) {
        std::int32_t value = 0;
        benchmark::DoNotOptimize(
            std::from_chars(IntegerText.data(), IntegerText.data() + IntegerText.size(), value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(Int32FromChars);

// How long ^(a+)+$ on thirty letters a and a b runs before the 250 ms limit stops it; the goal
// is between 250 and 300 ms.
void RunawayStop(benchmark::State& state) {
    const std::string input = std::string(30, 'a') + "b";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        try {
            Runtime::Regex::IsMatch(input, "^(a+)+$", RegexOptions::None, Limit);
            state.SkipWithError("the runaway match was not stopped");
        } catch (const Runtime::RegexMatchTimeoutException&) {
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(RunawayStop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
