#pragma once
// Turkic letter case for PCRE2 patterns. Turkish and Azerbaijani lower-case I to dotless ı and
// dotted İ to i, so ignoring case there pairs i with İ and ı with I, where PCRE2's own folding
// pairs i with I and leaves İ and ı alone. PCRE2 has no option for it, so the pattern is
// rewritten: in its caseless parts every i, I, İ or ı it names, alone or in a class, becomes a
// case-sensitive choice of the Turkic pair, and every back reference becomes a run of characters
// that a callout (TurkicBackReferences) holds to the group's capture under the Turkic pairing.
// All else, and the text, stays as it was, so a match differs from an invariant one only in
// those four letters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

class TurkicCasePattern {
public:
    // A back reference in a caseless part, rewritten as a callout that finds where the
    // reference ends, then a run of characters with a callout before each.
    struct BackReference {
        // The numbers of the two callouts, below the 255 of PCRE2's automatic callouts.
        static constexpr std::uint32_t StartCallout = 254;
        static constexpr std::uint32_t StepCallout = 253;

        // The callouts' pattern_position: just after each of the two callouts.
        std::size_t start;
        std::size_t step;
        // The group by number, or by name when name is not empty.
        unsigned group;
        std::string name;
    };

    // The pattern to compile, which must be valid for PCRE2 in UTF and UCP mode, caseless
    // from the start when caseless is set: unchanged when no caseless part of it names one of
    // the four letters or a back reference. Throws NotImplementedException for a back reference
    // in a caseless lookbehind, which must keep a fixed length.
    static TurkicCasePattern Rewrite(std::string_view pattern, bool caseless);

    std::string pattern;
    std::vector<BackReference> references;
    // The capturing groups the rewrite counted, which must be PCRE2's count.
    unsigned groups = 0;
};

}  // namespace Runtime
