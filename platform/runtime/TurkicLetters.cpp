/*
 * Gives each of the four letters a bit, maps a letter to its Turkic pair and writes case-sensitive
 * classes of them. It also probes a class on its own with PCRE2 to see which of the letters it
 * matches.
 */
#include "platform/runtime/TurkicLetters.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>

namespace Runtime::Detail {
namespace {

// The same four letters in LetterSet bit order: as subject text for the probes, and as escapes for
// rewritten patterns.
constexpr std::array<std::string_view, 4> LetterTexts{"i", "\xC4\xB0", "I", "\xC4\xB1"};
constexpr std::array<std::string_view, 4> LetterEscapes{"\\x{69}", "\\x{130}", "\\x{49}",
                                                        "\\x{131}"};

LetterSet LetterBit(char32_t c) {
    for (std::size_t i = 0; i < TurkicLetters.size(); ++i) {
        if (TurkicLetters[i] == c) {
            return 1U << i;
        }
    }
    return 0;
}

}  // namespace

// İ has bit 0b0010, inside DottedLetters, so its pair is i and İ.
LetterSet TurkicPair(char32_t c) {
    const LetterSet bit = LetterBit(c);
    return (bit & DottedLetters) != 0    ? DottedLetters
           : (bit & DotlessLetters) != 0 ? DotlessLetters
                                         : 0;
}

std::string ExactLetters(LetterSet letters) {
    // (?-i: turns caseless matching off inside, so PCRE2 adds no pairing of its own.
    // DotlessLetters gives (?-i:[\x{49}\x{131}]).
    std::string out = "(?-i:[";
    for (std::size_t i = 0; i < TurkicLetters.size(); ++i) {
        if ((letters & (1U << i)) != 0) {
            out += LetterEscapes[i];
        }
    }
    return out + "])";
}

LetterSet ClassMatches(const std::string& classText, bool extendedMore) {
    // The UTF and UCP mode the rewritten pattern needs, caseless, so the probe answers with
    // PCRE2's own folding.
    const std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS |
                                (extendedMore ? PCRE2_EXTENDED | PCRE2_EXTENDED_MORE : 0U);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(classText.data()),
                                     classText.size(), flags, &error, &offset, nullptr);
    if (code == nullptr) {
        // A class that does not compile on its own counts as matching none of the letters.
        return 0;
    }
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    LetterSet matched = 0;
    for (std::size_t i = 0; i < LetterTexts.size(); ++i) {
        const std::string_view letter = LetterTexts[i];
        if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(letter.data()), letter.size(), 0, 0,
                        data, nullptr) >= 0) {
            matched |= 1U << i;
        }
    }
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    return matched;
}

}  // namespace Runtime::Detail
