#pragma once
// Parsing of double-precision numbers the way the platform's class library parses them with the
// styles "Float | AllowThousands": surrounding white space, a leading sign, group and decimal
// separators and an exponent, in a culture's symbols, or the culture's infinity and NaN names.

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
