#pragma once
// Options of a regular-expression match, with the platform's values.

namespace Runtime {

enum class RegexOptions : int {
    None = 0,
    // Letters match in either case, by Unicode case folding.
    IgnoreCase = 1,
};

}  // namespace Runtime
