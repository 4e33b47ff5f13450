/*
 * Parses a decimal 32-bit integer in one pass over the bytes: white space, an optional sign,
 * digits, white space, and nothing else. NumberParsing supplies sign matching for cultures whose
 * signs are not plain ASCII.
 */
#include "platform/runtime/Int32.h"

#include "platform/runtime/NumberParsing.h"

namespace Runtime {

using NumberParsing::IsDigit;
using NumberParsing::IsWhite;

bool Int32::TryParse(std::string_view text, std::int32_t& result) {
    return TryParse(text, CultureInfo::CurrentCulture(), result);
}

bool Int32::TryParse(std::string_view text, const CultureInfo& culture, std::int32_t& result) {
    result = 0;
    const NumberFormatInfo& info = culture.NumberFormat();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && IsWhite(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i >= size) {
        return false;
    }

    bool negative = false;
    // With "+" and "-" as the signs, a byte comparison is enough. Other cultures go through
    // MatchSign, which also accepts the unmarked and hyphen forms.
    if (info.HasInvariantNumberSigns()) {
        if (text[i] == '-' || text[i] == '+') {
            negative = text[i] == '-';
            ++i;
        }
    } else if (const std::size_t next = NumberParsing::MatchSign(text, i, info, negative);
               next != NumberParsing::NoMatch) {
        i = next;
    }
    // A digit must follow the sign directly, so "-" and "- 5" fail.
    if (i >= size || !IsDigit(static_cast<unsigned char>(text[i]))) {
        return false;
    }

    // Leading zeros are not counted, so "00000000042" has two significant digits and parses.
    while (i < size && text[i] == '0') {
        ++i;
    }
    std::uint64_t value = 0;
    int digits = 0;
    for (; i < size && IsDigit(static_cast<unsigned char>(text[i])); ++i) {
        // Eleven significant digits overflow whatever follows; keep scanning to the end.
        if (++digits <= 10) {
            value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    while (i < size && IsWhite(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    // The negative limit is one larger. "-2147483648" gives value 2147483648, which is within that
    // limit, and negating it in 64 bits yields the 32-bit minimum.
    const std::uint64_t limit = negative ? 2'147'483'648ULL : 2'147'483'647ULL;
    if (i != size || digits > 10 || value > limit) {
        return false;
    }
    result = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                                : static_cast<std::int64_t>(value));
    return true;
}

}  // namespace Runtime
