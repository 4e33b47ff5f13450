#pragma once
// Parsing of double-precision numbers in a culture's symbols: surrounding white space, a leading
// sign, digits with group separators between the digits before the decimal separator, and an
// exponent; or exactly the culture's symbol for infinity, negative infinity or NaN. Signs are
// also taken as typed: a hyphen for a minus character, a sign without its direction marks.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/CultureInfo.h"

namespace Runtime {

class Double {
public:
    // Parses text in the current culture. On failure returns false and sets result to 0. A value
    // beyond the range of a double gives infinity and succeeds; a tiny one gives zero.
    static bool TryParse(std::string_view text, double& result);
    // The same in the given culture.
    static bool TryParse(std::string_view text, const CultureInfo& culture, double& result);

    // A null text is no number: returns false, result 0.
    template <std::same_as<std::optional<std::string>> Text>
    static bool TryParse(const Text& text, double& result) {
        return TryParse(text, CultureInfo::CurrentCulture(), result);
    }
    template <std::same_as<std::optional<std::string>> Text>
    static bool TryParse(const Text& text, const CultureInfo& culture, double& result) {
        if (!text) {
            result = 0;
            return false;
        }
        return TryParse(std::string_view(*text), culture, result);
    }
};

}  // namespace Runtime
