#pragma once
// The symbols a culture uses to write numbers: separators, signs and the names of infinity and
// not-a-number. Read from ICU for a locale, or the fixed invariant set.

#include <string>
#include <string_view>

namespace Runtime {

class NumberFormatInfo {
public:
    // The invariant symbols: "." "," "+" "-" "Infinity" "-Infinity" "NaN".
    static const NumberFormatInfo& InvariantInfo();
    // The symbols of an ICU locale id ("de_DE"). Throws ArgumentException when ICU cannot open
    // the locale's number format.
    static NumberFormatInfo FromLocale(const std::string& localeId);

    const std::string& NumberDecimalSeparator() const { return decimalSeparator_; }
    const std::string& NumberGroupSeparator() const { return groupSeparator_; }
    const std::string& PositiveSign() const { return positiveSign_; }
    const std::string& NegativeSign() const { return negativeSign_; }
    const std::string& PositiveInfinitySymbol() const { return positiveInfinity_; }
    const std::string& NegativeInfinitySymbol() const { return negativeInfinity_; }
    const std::string& NaNSymbol() const { return nan_; }

    // The signs without the invisible direction marks (U+200E, U+200F, U+061C) that some
    // cultures put around them; nobody can type those, so parsing takes the plain sign too. The
    // same as the sign where it has no mark.
    const std::string& PlainPositiveSign() const { return plainPositiveSign_; }
    const std::string& PlainNegativeSign() const { return plainNegativeSign_; }

    // True when the signs are exactly "+" and "-".
    bool HasInvariantNumberSigns() const { return invariantSigns_; }
    // True when the plain negative sign is a minus-like character other than the hyphen, so a
    // typed hyphen-minus counts as a negative sign too.
    bool AllowHyphenDuringParsing() const { return allowHyphen_; }

private:
    NumberFormatInfo(std::string decimalSeparator, std::string groupSeparator,
                     std::string positiveSign, std::string negativeSign,
                     std::string positiveInfinity, std::string nan);

    std::string decimalSeparator_;
    std::string groupSeparator_;
    std::string positiveSign_;
    std::string negativeSign_;
    std::string plainPositiveSign_;
    std::string plainNegativeSign_;
    std::string positiveInfinity_;
    std::string negativeInfinity_;
    std::string nan_;
    bool invariantSigns_;
    bool allowHyphen_;
};

}  // namespace Runtime
