#pragma once
// The scanning rules that the floating-point and integer parsers share, on UTF-8 text. They
// follow the platform's class library, which works on UTF-16: every symbol is matched code point
// by code point.

#include <cstddef>
#include <string_view>

#include "platform/runtime/NumberFormatInfo.h"

namespace Runtime::NumberParsing {

inline constexpr std::size_t NoMatch = std::string_view::npos;

// The parser's white space: U+0009..U+000D and U+0020 only.
inline bool IsWhite(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}
inline bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// True when text from pos on holds nothing but NUL characters, which may follow a number.
bool OnlyNulsFrom(std::string_view text, std::size_t pos);

// MatchSymbol for a symbol of more than one byte.
std::size_t MatchLongSymbol(std::string_view text, std::size_t pos, std::string_view symbol);

// The end of symbol when text holds it at pos, else NoMatch. An empty symbol never matches. A
// plain space in the text matches a no-break space (U+00A0, U+202F) in the symbol, since
// nobody types those.
inline std::size_t MatchSymbol(std::string_view text, std::size_t pos, std::string_view symbol) {
    if (symbol.size() == 1) {
        // One byte is an ASCII character, which only matches itself.
        return pos < text.size() && text[pos] == symbol[0] ? pos + 1 : NoMatch;
    }
    return MatchLongSymbol(text, pos, symbol);
}

// The end of a negative sign at pos: the culture's own, or a hyphen-minus where the culture's
// sign is another minus character. NoMatch when there is none.
std::size_t MatchNegativeSign(std::string_view text, std::size_t pos, const NumberFormatInfo& info);

}  // namespace Runtime::NumberParsing
