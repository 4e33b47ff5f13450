#include "platform/runtime/Double.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/runtime/NumberParsing.h"

namespace Runtime {
namespace {

using NumberParsing::IsDigit;
using NumberParsing::IsWhite;
using NumberParsing::MatchSign;
using NumberParsing::MatchSymbol;
using NumberParsing::NoMatch;

// Beyond these decimal exponents of 0.ddd a double is surely infinite or zero.
constexpr std::int64_t MaxDecimalExponent = 309;
constexpr std::int64_t MinDecimalExponent = -324;

// The number as 0.<digits> times ten to the scale; digits has no leading zeros.
struct Scanned {
    std::string& digits;
    bool negative = false;
    std::int64_t scale = 0;
};

// Scans the mantissa and returns the position after it, or NoMatch when it has no digit.
std::size_t ScanMantissa(std::string_view text, std::size_t p, const NumberFormatInfo& info,
                         Scanned& number) {
    bool anyDigit = false;
    bool inFraction = false;
    while (p < text.size()) {
        if (IsDigit(static_cast<unsigned char>(text[p]))) {
            std::size_t end = p + 1;
            while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end]))) {
                ++end;
            }
            anyDigit = true;
            std::size_t first = p;
            if (number.digits.empty()) {
                // Leading zeros add no digit; after the decimal separator they shift the scale.
                while (first < end && text[first] == '0') {
                    ++first;
                }
                number.scale -= inFraction ? static_cast<std::int64_t>(first - p) : 0;
            }
            number.digits.append(text, first, end - first);
            number.scale += inFraction ? 0 : static_cast<std::int64_t>(end - first);
            p = end;
            continue;
        }
        // The decimal separator is tried first; a group separator stands only between two
        // digits before it, and p is always just after a digit here.
        if (!inFraction) {
            if (const std::size_t next = MatchSymbol(text, p, info.NumberDecimalSeparator());
                next != NoMatch) {
                inFraction = true;
                p = next;
                continue;
            }
            if (anyDigit) {
                if (const std::size_t next = MatchSymbol(text, p, info.NumberGroupSeparator());
                    next < text.size() && IsDigit(static_cast<unsigned char>(text[next]))) {
                    p = next;
                    continue;
                }
            }
        }
        break;
    }
    return anyDigit ? p : NoMatch;
}

// Scans an exponent at p and returns the position after it; an 'e' without digits is not part
// of the number, and p comes back unchanged.
std::size_t ScanExponent(std::string_view text, std::size_t p, const NumberFormatInfo& info,
                         Scanned& number) {
    if (p >= text.size() || (text[p] != 'e' && text[p] != 'E')) {
        return p;
    }
    bool negative = false;
    std::size_t q = MatchSign(text, p + 1, info, negative);
    if (q == NoMatch) {
        q = p + 1;
    }
    if (q >= text.size() || !IsDigit(static_cast<unsigned char>(text[q]))) {
        return p;
    }
    std::int64_t exponent = 0;
    for (; q < text.size() && IsDigit(static_cast<unsigned char>(text[q])); ++q) {
        if (exponent >= 100'000'000) {
            // An exponent of ten digits or more is as good as infinite; the mantissa's own scale
            // no longer matters.
            exponent = std::numeric_limits<std::int32_t>::max();
            number.scale = 0;
            while (q < text.size() && IsDigit(static_cast<unsigned char>(text[q]))) {
                ++q;
            }
            break;
        }
        exponent = exponent * 10 + (text[q] - '0');
    }
    number.scale += negative ? -exponent : exponent;
    return q;
}

// The whole text as a number by the parser's rules: NoMatch-free success sets number.
bool ScanNumber(std::string_view text, const NumberFormatInfo& info, Scanned& number) {
    std::size_t p = 0;
    while (p < text.size() && IsWhite(static_cast<unsigned char>(text[p]))) {
        ++p;
    }
    if (const std::size_t next = MatchSign(text, p, info, number.negative); next != NoMatch) {
        p = next;
    }
    p = ScanMantissa(text, p, info, number);
    if (p == NoMatch) {
        return false;
    }
    p = ScanExponent(text, p, info, number);
    while (p < text.size() && IsWhite(static_cast<unsigned char>(text[p]))) {
        ++p;
    }
    return p == text.size();
}

double ToDouble(Scanned& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    double magnitude = 0;
    if (number.digits.empty() || number.scale < MinDecimalExponent) {
        magnitude = 0;
    } else if (number.scale > MaxDecimalExponent) {
        magnitude = std::numeric_limits<double>::infinity();
    } else {
        const auto digitCount = static_cast<std::int64_t>(number.digits.size());
        char exponent[24] = {'e'};
        const auto written =
            std::to_chars(exponent + 1, exponent + sizeof exponent, number.scale - digitCount);
        number.digits.append(exponent, written.ptr);
        const char* first = number.digits.data();
        const auto [end, error] = std::from_chars(first, first + number.digits.size(), magnitude);
        if (error == std::errc::result_out_of_range) {
            magnitude = number.scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return number.negative ? -magnitude : magnitude;
}

// The named values: exactly the culture's symbol for infinity, negative infinity or NaN, letter
// case included, with only the number's white space around it.
bool TryParseSymbol(std::string_view text, const NumberFormatInfo& info, double& result) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhite(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && IsWhite(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    const std::string_view symbol = text.substr(begin, end - begin);
    if (symbol.empty()) {
        return false;
    }
    if (symbol == info.PositiveInfinitySymbol()) {
        result = std::numeric_limits<double>::infinity();
        return true;
    }
    if (symbol == info.NegativeInfinitySymbol()) {
        result = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (symbol == info.NaNSymbol()) {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    return false;
}

}  // namespace

bool Double::TryParse(std::string_view text, double& result) {
    return TryParse(text, CultureInfo::CurrentCulture(), result);
}

bool Double::TryParse(std::string_view text, const CultureInfo& culture, double& result) {
    const NumberFormatInfo& info = culture.NumberFormat();
    // Reused, so that a keystroke's parse allocates nothing.
    thread_local std::string digits;
    digits.clear();
    Scanned number{digits};
    if (ScanNumber(text, info, number)) {
        result = ToDouble(number);
        return true;
    }
    if (TryParseSymbol(text, info, result)) {
        return true;
    }
    result = 0;
    return false;
}

}  // namespace Runtime
