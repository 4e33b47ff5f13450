/*
 * Matches culture symbols and signs in UTF-8 text by code point, so multibyte symbols match, and
 * so do the characters a person types in place of them. MatchSign builds on MatchSymbol to try
 * each of a culture's sign forms.
 */
#include "platform/runtime/NumberParsing.h"

#include "platform/runtime/IcuText.h"

namespace Runtime::NumberParsing {

std::size_t MatchLongSymbol(std::string_view text, std::size_t pos, std::string_view symbol) {
    if (symbol.empty()) {
        return NoMatch;
    }
    std::size_t symbolPos = 0;
    while (symbolPos < symbol.size()) {
        // Text that ends before the symbol does is a mismatch. This check also keeps Decode's
        // precondition.
        if (pos >= text.size()) {
            return NoMatch;
        }
        const char32_t wanted = IcuText::Decode(symbol, symbolPos);
        const char32_t found = IcuText::Decode(text, pos);
        // The end returned can be fewer bytes past pos than the symbol's length: a three-byte
        // U+202F matched by a typed space consumes one byte.
        if (found != wanted && !(found == U' ' && (wanted == 0x00A0 || wanted == 0x202F))) {
            return NoMatch;
        }
    }
    return pos;
}

namespace {

// The end of sign or of its plain form at pos, or NoMatch.
std::size_t MatchEitherForm(std::string_view text, std::size_t pos, const std::string& sign,
                            const std::string& plain) {
    const std::size_t end = MatchSymbol(text, pos, sign);
    // Removing marks only shortens a sign, so equal sizes mean the plain form is the sign itself
    // and a second try would repeat the first.
    return end == NoMatch && plain.size() != sign.size() ? MatchSymbol(text, pos, plain) : end;
}

}  // namespace

std::size_t MatchSign(std::string_view text, std::size_t pos, const NumberFormatInfo& info,
                      bool& negative) {
    negative = false;
    if (const std::size_t end =
            MatchEitherForm(text, pos, info.PositiveSign(), info.PlainPositiveSign());
        end != NoMatch) {
        return end;
    }
    std::size_t end = MatchEitherForm(text, pos, info.NegativeSign(), info.PlainNegativeSign());
    // Accepts only a single ASCII hyphen, and only where the culture's minus is another minus
    // character.
    if (end == NoMatch && info.AllowHyphenDuringParsing() && pos < text.size() &&
        text[pos] == '-') {
        end = pos + 1;
    }
    negative = end != NoMatch;
    return end;
}

}  // namespace Runtime::NumberParsing
