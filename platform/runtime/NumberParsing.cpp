#include "platform/runtime/NumberParsing.h"

#include "platform/runtime/IcuText.h"

namespace Runtime::NumberParsing {

bool OnlyNulsFrom(std::string_view text, std::size_t pos) {
    return text.find_first_not_of('\0', pos) == std::string_view::npos;
}

std::size_t MatchLongSymbol(std::string_view text, std::size_t pos, std::string_view symbol) {
    if (symbol.empty()) {
        return NoMatch;
    }
    std::size_t symbolPos = 0;
    while (symbolPos < symbol.size()) {
        if (pos >= text.size()) {
            return NoMatch;
        }
        const char32_t wanted = IcuText::Decode(symbol, symbolPos);
        const char32_t found = IcuText::Decode(text, pos);
        if (found != wanted && !(found == U' ' && (wanted == 0x00A0 || wanted == 0x202F))) {
            return NoMatch;
        }
    }
    return pos;
}

std::size_t MatchNegativeSign(std::string_view text, std::size_t pos,
                              const NumberFormatInfo& info) {
    const std::size_t end = MatchSymbol(text, pos, info.NegativeSign());
    if (end == NoMatch && info.AllowHyphenDuringParsing() && pos < text.size() &&
        text[pos] == '-') {
        return pos + 1;
    }
    return end;
}

}  // namespace Runtime::NumberParsing
