#pragma once
// Turkic letter case for PCRE2 patterns. Turkish and Azerbaijani lower-case I to dotless ı and
// dotted İ to i, so ignoring case there pairs i with İ and ı with I, where PCRE2's own folding
// pairs i with I and leaves İ and ı alone. PCRE2 has no option for it, so the pattern is
// rewritten: in its caseless parts every i, I, İ or ı it names, alone or in a class, becomes a
// case-sensitive choice of the Turkic pair. All else, and the text, stays as it was, so a match
// differs from an invariant one only in those four letters.

#include <string>
#include <string_view>

namespace Runtime {

class TurkicCasePattern {
public:
    // The pattern to compile in place of pattern, which must be valid for PCRE2 in UTF and UCP
    // mode, caseless from the start when caseless is set. Returns the pattern unchanged when no
    // caseless part of it names one of the four letters.
    static std::string Rewrite(std::string_view pattern, bool caseless);
};

}  // namespace Runtime
