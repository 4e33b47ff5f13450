#pragma once
// How a culture writes letter case, as far as the platform needs it: whether its lower-case
// mapping of single letters differs from the invariant one.

#include <string_view>

namespace Runtime {

class TextInfo {
public:
    // Reads the casing of an ICU locale id ("" for the invariant culture) from ICU.
    explicit TextInfo(std::string_view localeId);

    // True when the culture lower-cases I to dotless ı and dotted İ to i (Turkish, Azerbaijani).
    // These are the only letters whose one-to-one lower-case mapping differs between cultures;
    // everywhere else I lower-cases to i.
    bool HasTurkicCasing() const { return turkicCasing_; }

private:
    bool turkicCasing_;
};

}  // namespace Runtime
