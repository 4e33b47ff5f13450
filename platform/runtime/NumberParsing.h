#pragma once
// The scanning rules that the floating-point and integer parsers share, on UTF-8 text: every
// symbol is matched code point by code point.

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

// The end of a sign at pos, or NoMatch when there is none; negative tells which sign it was.
// Besides the culture's own signs it takes what a person can type for them: the sign without its
// direction marks, and a hyphen-minus where the negative sign is another minus character.
std::size_t MatchSign(std::string_view text, std::size_t pos, const NumberFormatInfo& info,
                      bool& negative);

}  // namespace Runtime::NumberParsing
