#include "platform/runtime/CompiledRegex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TurkicCasePattern.h"

namespace Runtime {
namespace {

constexpr std::size_t MaxCachedPatterns = 64;
constexpr std::size_t RecentPerThread = 4;

std::string CacheKey(std::string_view pattern, RegexOptions options, bool turkicCasing) {
    std::string key(pattern);
    key += '\0';
    key += std::to_string(static_cast<int>(options));
    key += turkicCasing ? "t" : "";
    return key;
}

// The pattern parsed, without JIT; null when invalid, with PCRE2's message and the offset.
pcre2_code* TryParse(const std::string& pattern, unsigned int flags, std::string& message,
                     PCRE2_SIZE& offset) {
    int error = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     flags, &error, &offset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR text[256];
        pcre2_get_error_message(error, text, sizeof text);
        message = reinterpret_cast<const char*>(text);
    }
    return code;
}

// The pattern parsed, without JIT. Throws ArgumentException, naming the pattern, when invalid.
pcre2_code* Parse(const std::string& pattern, unsigned int flags) {
    std::string message;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = TryParse(pattern, flags, message, offset);
    if (code == nullptr) {
        throw ArgumentException(
            fmt::format("Invalid pattern '{}' at offset {}. {}", pattern, offset, message));
    }
    return code;
}

std::uint32_t CaptureCount(const pcre2_code* code) {
    std::uint32_t count = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &count);
    return count;
}

pcre2_code* WithJit(pcre2_code* code) {
    // Without JIT support the interpreter runs the same pattern, only slower.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return code;
}

// A valid pattern whose rewrite for Turkic casing does not compile, or numbers its groups
// otherwise: either syntax the rewrite cannot keep (see TurkicCasePattern) or a misreading.
[[noreturn]] void CannotKeep(std::string_view written, std::string_view why) {
    throw NotImplementedException(
        fmt::format("Turkic letter case cannot keep the pattern '{}': {}", written, why));
}

}  // namespace

// The pattern parsed as written, so that an invalid one is reported as written; under Turkic
// casing then parsed again with its case rewritten, when that changes it. Only the pattern that
// is kept goes through the JIT.
CompiledRegex::Code* CompiledRegex::CompileCased(bool turkicCasing) {
    std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code(Parse(pattern_, flags_),
                                                            pcre2_code_free);
    if (!turkicCasing) {
        return WithJit(code.release());
    }
    TurkicCasePattern cased = TurkicCasePattern::Rewrite(pattern_, (flags_ & PCRE2_CASELESS) != 0);
    if (cased.groups != CaptureCount(code.get())) {
        CannotKeep(pattern_, fmt::format("{} groups counted", cased.groups));
    }
    if (cased.pattern != pattern_) {
        references_ = Detail::TurkicBackReferences(cased.references, code.get());
        std::string message;
        PCRE2_SIZE offset = 0;
        code.reset(TryParse(cased.pattern, flags_, message, offset));
        if (!code) {
            CannotKeep(pattern_, message);
        }
        pattern_ = std::move(cased.pattern);
    }
    return WithJit(code.release());
}

namespace {

class Cache {
public:
    std::shared_ptr<const CompiledRegex> Find(const std::string& key) {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : found->second;
    }

    void Add(const std::string& key, std::shared_ptr<const CompiledRegex> compiled) {
        const std::lock_guard lock(mutex_);
        if (entries_.size() >= MaxCachedPatterns) {
            entries_.erase(entries_.begin());
        }
        entries_.emplace(key, std::move(compiled));
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const CompiledRegex>> entries_;
};

Cache& SharedCache() {
    static Cache cache;
    return cache;
}

// The patterns this thread used last, most recent first: a keystroke check repeats one pattern,
// and this spares it building a key and taking the shared cache's lock.
struct RecentEntry {
    std::string pattern;
    RegexOptions options = RegexOptions::None;
    bool turkicCasing = false;
    std::shared_ptr<const CompiledRegex> compiled;
};
thread_local std::array<RecentEntry, RecentPerThread> recent;

}  // namespace

const CompiledRegex& CompiledRegex::Get(std::string_view pattern, RegexOptions options) {
    if (options != RegexOptions::None && options != RegexOptions::IgnoreCase) {
        throw ArgumentOutOfRangeException(
            fmt::format("Specified argument was out of the range of valid values. (Parameter "
                        "'options')\nActual value was {}.",
                        static_cast<int>(options)));
    }
    const bool turkicCasing = CultureInfo::CurrentCulture().TextInfo().HasTurkicCasing();
    std::size_t slot = 0;
    while (slot < RecentPerThread && recent[slot].compiled &&
           !(recent[slot].options == options && recent[slot].turkicCasing == turkicCasing &&
             recent[slot].pattern == pattern)) {
        ++slot;
    }
    if (slot == RecentPerThread || !recent[slot].compiled) {
        const std::string key = CacheKey(pattern, options, turkicCasing);
        std::shared_ptr<const CompiledRegex> compiled = SharedCache().Find(key);
        if (!compiled) {
            compiled.reset(new CompiledRegex(pattern, options, turkicCasing));
            SharedCache().Add(key, compiled);
        }
        slot = RecentPerThread - 1;
        recent[slot] =
            RecentEntry{std::string(pattern), options, turkicCasing, std::move(compiled)};
    }
    for (; slot > 0; --slot) {
        std::swap(recent[slot], recent[slot - 1]);
    }
    return *recent[0].compiled;
}

CompiledRegex::CompiledRegex(std::string_view pattern, RegexOptions options, bool turkicCasing)
    : pattern_(pattern),
      flags_(PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP |
             (options == RegexOptions::IgnoreCase ? PCRE2_CASELESS : 0U)),
      plain_(CompileCased(turkicCasing)) {}

CompiledRegex::~CompiledRegex() {
    pcre2_code_free(plain_);
    pcre2_code_free(withCallouts_);
}

const CompiledRegex::Code* CompiledRegex::WithCallouts() const {
    std::call_once(calloutsOnce_, [this] {
        withCallouts_ = WithJit(Parse(pattern_, flags_ | PCRE2_AUTO_CALLOUT));
    });
    return withCallouts_;
}

}  // namespace Runtime
