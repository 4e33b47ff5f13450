#pragma once
// A pattern compiled once for PCRE2 (UTF, Unicode properties, JIT) and shared by every match of
// it, from a process-wide cache keyed by pattern, options and the letter casing of the culture.

#include <mutex>
#include <string>
#include <string_view>

#include "platform/runtime/RegexOptions.h"
#include "platform/runtime/TurkicBackReferences.h"

struct pcre2_real_code_8;

namespace Runtime {

class CompiledRegex {
public:
    using Code = pcre2_real_code_8;

    // The compiled form of the pattern, from the cache or compiled now, its ignored case following
    // the current culture's letter casing (see TurkicCasePattern); it stays valid until the
    // calling thread's next call. Throws ArgumentException with PCRE2's message and the offset
    // for an invalid pattern, ArgumentOutOfRangeException for options other than None and
    // IgnoreCase, NotImplementedException for a valid pattern that Turkic casing cannot keep
    // (a caseless back reference in a lookbehind). Thread-safe; cheapest when a thread repeats
    // a pattern it used recently.
    static const CompiledRegex& Get(std::string_view pattern, RegexOptions options);

    ~CompiledRegex();
    CompiledRegex(const CompiledRegex&) = delete;
    CompiledRegex& operator=(const CompiledRegex&) = delete;

    const Code* Plain() const { return plain_; }
    // The same pattern with a callout before every item, so a match can watch the clock.
    // Compiled on first use.
    const Code* WithCallouts() const;
    // The back references that Turkic letter case holds to their groups by callouts; a match
    // of a pattern that has any must pass its callouts to them.
    const Detail::TurkicBackReferences& BackReferences() const { return references_; }

private:
    CompiledRegex(std::string_view pattern, RegexOptions options, bool turkicCasing);
    Code* CompileCased(bool turkicCasing);

    // The pattern as compiled: as written until CompileCased rewrites it for the culture's
    // casing.
    std::string pattern_;
    unsigned int flags_;
    Detail::TurkicBackReferences references_;
    Code* plain_;
    mutable std::once_flag calloutsOnce_;
    mutable Code* withCallouts_ = nullptr;
};

}  // namespace Runtime
