#pragma once
// Options of a regular-expression match, with the platform's values.

namespace Runtime {

enum class RegexOptions : int {
    None = 0,
    // Letters match in either case, by Unicode case folding and, in Turkish and Azerbaijani
    // cultures, their pairing of dotted and dotless i.
    IgnoreCase = 1,
};

}  // namespace Runtime
