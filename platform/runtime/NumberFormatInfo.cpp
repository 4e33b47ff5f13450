/*
 * Builds a culture's number symbols, either the fixed invariant set or the symbols ICU reports for
 * a locale. From the signs it derives what the parser needs: the signs without direction marks,
 * whether the signs are exactly "+" and "-", and whether a typed hyphen counts as minus. Negative
 * infinity is always the negative sign followed by the infinity symbol.
 */
#include "platform/runtime/NumberFormatInfo.h"

#include <fmt/format.h>
#include <unicode/unum.h>

#include <memory>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IcuText.h"

namespace Runtime {
namespace {

// Compares the whole sign, so a sign carrying a direction mark is not minus-like. This is why the
// constructor passes the plain sign.
bool IsMinusLike(std::string_view sign) {
    // U+2012 figure dash, U+207B and U+208B super- and subscript minus, U+2212 minus sign,
    // U+2796 heavy minus, U+FE63 small hyphen-minus, U+FF0D fullwidth hyphen-minus.
    for (std::string_view minus :
         {"\u2012", "\u207B", "\u208B", "\u2212", "\u2796", "\uFE63", "\uFF0D"}) {
        if (sign == minus) {
            return true;
        }
    }
    return false;
}

// Copies the bytes of every code point except the three marks. A malformed byte decodes as
// InvalidCodePoint and is copied unchanged.
std::string WithoutDirectionMarks(std::string_view sign) {
    std::string plain;
    for (std::size_t pos = 0; pos < sign.size();) {
        const std::size_t start = pos;
        const char32_t c = IcuText::Decode(sign, pos);
        if (c != 0x200E && c != 0x200F && c != 0x061C) {
            plain.append(sign, start, pos - start);
        }
    }
    return plain;
}

// Lets unique_ptr close the ICU format, including when a Symbol call throws partway through
// FromLocale.
struct NumberFormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};

std::string Symbol(const UNumberFormat* format, UNumberFormatSymbol symbol) {
    UChar buffer[64];
    UErrorCode status = U_ZERO_ERROR;
    // A symbol longer than the 64-unit buffer makes ICU report an overflow error, so it throws
    // here too.
    const int32_t length = unum_getSymbol(format, symbol, buffer, 64, &status);
    if (U_FAILURE(status)) {
        throw ArgumentException(fmt::format("ICU has no number symbol {} for this locale: {}.",
                                            static_cast<int>(symbol), u_errorName(status)));
    }
    return IcuText::ToUtf8(std::u16string_view(buffer, static_cast<std::size_t>(length)));
}

}  // namespace

NumberFormatInfo::NumberFormatInfo(std::string decimalSeparator, std::string groupSeparator,
                                   std::string positiveSign, std::string negativeSign,
                                   std::string positiveInfinity, std::string nan)
    : decimalSeparator_(std::move(decimalSeparator)),
      groupSeparator_(std::move(groupSeparator)),
      positiveSign_(std::move(positiveSign)),
      negativeSign_(std::move(negativeSign)),
      plainPositiveSign_(WithoutDirectionMarks(positiveSign_)),
      plainNegativeSign_(WithoutDirectionMarks(negativeSign_)),
      positiveInfinity_(std::move(positiveInfinity)),
      negativeInfinity_(negativeSign_ + positiveInfinity_),
      nan_(std::move(nan)),
      invariantSigns_(positiveSign_ == "+" && negativeSign_ == "-"),
      allowHyphen_(IsMinusLike(plainNegativeSign_)) {}

const NumberFormatInfo& NumberFormatInfo::InvariantInfo() {
    // Built once, on first use, and shared by every caller.
    static const NumberFormatInfo invariant(".", ",", "+", "-", "Infinity", "NaN");
    return invariant;
}

NumberFormatInfo NumberFormatInfo::FromLocale(const std::string& localeId) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UNumberFormat, NumberFormatCloser> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, localeId.c_str(), nullptr, &status));
    if (U_FAILURE(status)) {
        throw ArgumentException(fmt::format("ICU cannot open the number format of locale '{}': {}.",
                                            localeId, u_errorName(status)));
    }
    // As the platform does on Linux: no ICU symbol for negative infinity, so it is the negative
    // sign followed by the infinity symbol.
    return NumberFormatInfo(
        Symbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL),
        Symbol(format.get(), UNUM_GROUPING_SEPARATOR_SYMBOL),
        Symbol(format.get(), UNUM_PLUS_SIGN_SYMBOL), Symbol(format.get(), UNUM_MINUS_SIGN_SYMBOL),
        Symbol(format.get(), UNUM_INFINITY_SYMBOL), Symbol(format.get(), UNUM_NAN_SYMBOL));
}

}  // namespace Runtime
