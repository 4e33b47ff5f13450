#include "platform/runtime/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/runtime/CompiledRegex.h"
#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Enough for any ordinary match, and spent by a runaway one in well under a millisecond.
constexpr std::uint32_t QuickMatchLimit = 100'000;
// How many callouts pass between two looks at the clock.
constexpr unsigned CalloutsPerClockRead = 256;
constexpr std::int64_t MaximumTimeoutTicks =
    (std::numeric_limits<std::int32_t>::max() - 1LL) * TimeSpan::TicksPerMillisecond;

struct Watch {
    SteadyClock::time_point deadline;
    unsigned callouts = 0;
};

// What the callouts of one match need: the deadline, when it is watched, and the back references
// of Turkic letter case, when the pattern has any.
struct CalloutState {
    Watch* watch = nullptr;
    const Detail::TurkicBackReferences* references = nullptr;
    std::size_t runEnd = 0;
};

// Runs at every callout: the pattern's own, and when the deadline is watched one before every
// item of a pattern compiled with automatic callouts. Reads the real clock, never the run
// loop's, since a virtual clock would not move during a match.
int OnCallout(pcre2_callout_block* block, void* data) {
    CalloutState& state = *static_cast<CalloutState*>(data);
    if (state.references != nullptr) {
        if (const std::optional<int> answer = state.references->Answer(*block, state.runEnd)) {
            return *answer;
        }
    }
    Watch* watch = state.watch;
    if (watch != nullptr && ++watch->callouts % CalloutsPerClockRead == 0 &&
        SteadyClock::now() >= watch->deadline) {
        return PCRE2_ERROR_CALLOUT;
    }
    return 0;
}

// Each thread's match data, contexts and JIT stack, made on first use.
class MatchResources {
public:
    MatchResources()
        : data_(pcre2_match_data_create(1, nullptr)),
          stack_(pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr)),
          quick_(pcre2_match_context_create(nullptr)),
          full_(pcre2_match_context_create(nullptr)) {
        pcre2_jit_stack_assign(quick_, nullptr, stack_);
        pcre2_jit_stack_assign(full_, nullptr, stack_);
        pcre2_set_match_limit(quick_, QuickMatchLimit);
        pcre2_set_match_limit(full_, std::numeric_limits<std::uint32_t>::max());
        pcre2_set_depth_limit(full_, std::numeric_limits<std::uint32_t>::max());
    }
    ~MatchResources() {
        pcre2_match_context_free(full_);
        pcre2_match_context_free(quick_);
        pcre2_jit_stack_free(stack_);
        pcre2_match_data_free(data_);
    }
    MatchResources(const MatchResources&) = delete;
    MatchResources& operator=(const MatchResources&) = delete;

    // Matches with the quick limit; PCRE2_ERROR_MATCHLIMIT when it ran out.
    int Quick(const CompiledRegex& compiled, std::string_view input) {
        CalloutState state{nullptr, References(compiled)};
        if (state.references == nullptr) {
            return Run(compiled.Plain(), input, quick_);
        }
        // Only a pattern with such references pays for setting the callout.
        pcre2_set_callout(quick_, OnCallout, &state);
        const int rc = Run(compiled.Plain(), input, quick_);
        pcre2_set_callout(quick_, nullptr, nullptr);
        return rc;
    }

    // Matches without a step limit, and with the watch's deadline when one is given.
    int Full(const CompiledRegex& compiled, std::string_view input, Watch* watch) {
        CalloutState state{watch, References(compiled)};
        const bool callouts = watch != nullptr || state.references != nullptr;
        pcre2_set_callout(full_, callouts ? OnCallout : nullptr, &state);
        return Run(watch != nullptr ? compiled.WithCallouts() : compiled.Plain(), input, full_);
    }

private:
    static const Detail::TurkicBackReferences* References(const CompiledRegex& compiled) {
        return compiled.BackReferences().Empty() ? nullptr : &compiled.BackReferences();
    }

    int Run(const pcre2_code* code, std::string_view input, pcre2_match_context* context) {
        // An empty view may have no data; PCRE2 takes that only with a zero length as "".
        const auto subject =
            reinterpret_cast<PCRE2_SPTR>(input.data() != nullptr ? input.data() : "");
        int rc = pcre2_jit_match(code, subject, input.size(), 0, 0, data_, context);
        if (rc == PCRE2_ERROR_JIT_BADOPTION || rc == PCRE2_ERROR_JIT_STACKLIMIT) {
            // No JIT code for the pattern, or its stack ran out: the interpreter keeps its
            // backtracking on the heap and goes deeper.
            rc = pcre2_match(code, subject, input.size(), 0, PCRE2_NO_JIT, data_, context);
        }
        return rc;
    }

    pcre2_match_data* data_;
    pcre2_jit_stack* stack_;
    pcre2_match_context* quick_;
    pcre2_match_context* full_;
};

MatchResources& ThreadResources() {
    thread_local MatchResources resources;
    return resources;
}

bool Verdict(int rc) {
    if (rc >= 0) {
        return true;
    }
    if (rc == PCRE2_ERROR_NOMATCH) {
        return false;
    }
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(rc, message, sizeof message);
    throw InvalidOperationException(fmt::format("The regular expression match failed: {}.",
                                                reinterpret_cast<const char*>(message)));
}

}  // namespace

bool Regex::IsMatch(std::string_view input, std::string_view pattern) {
    return IsMatch(input, pattern, RegexOptions::None, InfiniteMatchTimeout);
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options,
                    TimeSpan matchTimeout) {
    const bool infinite = matchTimeout == InfiniteMatchTimeout;
    if (!infinite && (matchTimeout.Ticks() <= 0 || matchTimeout.Ticks() > MaximumTimeoutTicks)) {
        throw ArgumentOutOfRangeException(fmt::format(
            "Specified argument was out of the range of valid values. (Parameter 'matchTimeout')\n"
            "Actual value was {}.",
            matchTimeout.ToString()));
    }
    const CompiledRegex& compiled = CompiledRegex::Get(pattern, options);
    MatchResources& resources = ThreadResources();
    if (infinite) {
        return Verdict(resources.Full(compiled, input, nullptr));
    }
    const int quick = resources.Quick(compiled, input);
    if (quick != PCRE2_ERROR_MATCHLIMIT) {
        return Verdict(quick);
    }
    // A long or runaway match: run it again, watching the clock. The clock starts only now, so
    // that ordinary matches never read it; the quick attempt took well under a millisecond.
    Watch watch{SteadyClock::now() + std::chrono::nanoseconds(matchTimeout.Ticks() * 100)};
    const int full = resources.Full(compiled, input, &watch);
    if (full == PCRE2_ERROR_CALLOUT) {
        throw RegexMatchTimeoutException(fmt::format(
            "The regular expression engine timed out after {} while matching the pattern '{}' "
            "against the input '{}'.",
            matchTimeout.ToString(), pattern, input));
    }
    return Verdict(full);
}

const std::string& Regex::NotNull(const std::optional<std::string>& input) {
    if (!input) {
        throw ArgumentNullException("Value cannot be null. (Parameter 'input')");
    }
    return *input;
}

}  // namespace Runtime
