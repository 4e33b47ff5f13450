#pragma once
// Parsing of 32-bit signed integers: surrounding white space, a leading sign in a culture's
// symbols (or as typed: a hyphen for a minus character, a sign without its direction marks), and
// digits.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/CultureInfo.h"

namespace Runtime {

class Int32 {
public:
    // Parses text in the current culture. On failure, including a value outside the range of a
    // 32-bit integer, returns false and sets result to 0.
    static bool TryParse(std::string_view text, std::int32_t& result);
    // The same in the given culture.
    static bool TryParse(std::string_view text, const CultureInfo& culture, std::int32_t& result);

    // A null text is no number: returns false, result 0.
    template <std::same_as<std::optional<std::string>> Text>
    static bool TryParse(const Text& text, std::int32_t& result) {
        return TryParse(text, CultureInfo::CurrentCulture(), result);
    }
    template <std::same_as<std::optional<std::string>> Text>
    static bool TryParse(const Text& text, const CultureInfo& culture, std::int32_t& result) {
        if (!text) {
            result = 0;
            return false;
        }
        return TryParse(std::string_view(*text), culture, result);
    }
};

}  // namespace Runtime
