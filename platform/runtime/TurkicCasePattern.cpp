#include "platform/runtime/TurkicCasePattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/runtime/IcuText.h"

namespace Runtime {
namespace {

// The four letters, in the order of the bits of a LetterSet.
constexpr std::array<char32_t, 4> Letters{U'i', U'\u0130', U'I', U'\u0131'};
constexpr std::array<std::string_view, 4> LetterTexts{"i", "\xC4\xB0", "I", "\xC4\xB1"};
constexpr std::array<std::string_view, 4> LetterEscapes{"\\x{69}", "\\x{130}", "\\x{49}",
                                                        "\\x{131}"};
using LetterSet = unsigned;
constexpr LetterSet Dotted = 0b0011;   // i and İ, alike under Turkic casing
constexpr LetterSet Dotless = 0b1100;  // I and ı
constexpr LetterSet AllLetters = Dotted | Dotless;
constexpr std::string_view NotALetter = "(?![\\x{69}\\x{130}\\x{49}\\x{131}])";

LetterSet LetterBit(char32_t c) {
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        if (Letters[i] == c) {
            return 1U << i;
        }
    }
    return 0;
}

// The pair a letter stands for when case is ignored; 0 for any other character.
LetterSet TurkicPair(char32_t c) {
    const LetterSet bit = LetterBit(c);
    return (bit & Dotted) != 0 ? Dotted : (bit & Dotless) != 0 ? Dotless : 0;
}

// A case-sensitive class of the given letters.
std::string ExactLetters(LetterSet letters) {
    std::string out = "(?-i:[";
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        if ((letters & (1U << i)) != 0) {
            out += LetterEscapes[i];
        }
    }
    return out + "])";
}

// Which of the four letters a class, written as in the pattern, matches under PCRE2's rules.
LetterSet ClassMatches(const std::string& classText, std::uint32_t flags) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(classText.data()), classText.size(),
                      PCRE2_UTF | PCRE2_UCP | flags, &error, &offset, nullptr);
    if (code == nullptr) {
        return 0;
    }
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    LetterSet matched = 0;
    for (std::size_t i = 0; i < Letters.size(); ++i) {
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

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The options that decide how the rest of a pattern reads.
enum Option : unsigned {
    Caseless = 1,
    Extended = 2,
    ExtendedMore = 4,
    NoAutoCapture = 8,
};

class Rewriter {
public:
    Rewriter(std::string_view pattern, bool caseless)
        : p_(pattern), options_(caseless ? Caseless : 0U) {}

    std::string Run() {
        out_.reserve(p_.size());
        while (pos_ < p_.size()) {
            const char c = p_[pos_];
            if ((options_ & Extended) != 0 && (c == ' ' || (c >= '\t' && c <= '\r'))) {
                out_ += p_[pos_++];
            } else if ((options_ & Extended) != 0 && c == '#') {
                CopyThrough('\n');
            } else if (c == '\\' && At(pos_ + 1) == 'Q') {
                Quoted();
            } else if (c == '\\') {
                const std::size_t start = pos_++;
                Atom(ReadEscape(false), start);
            } else if (c == '[') {
                Class();
            } else if (c == '(') {
                Group();
            } else if (c == ')') {
                out_ += p_[pos_++];
                if (!saved_.empty()) {
                    options_ = saved_.back();
                    saved_.pop_back();
                }
            } else {
                const std::size_t start = pos_;
                Atom(IcuText::Decode(p_, pos_), start);
            }
        }
        return std::move(out_);
    }

private:
    // What an escape stands for: a character, or something else (a type, an assertion, a
    // reference) when literal is false.
    struct Escaped {
        bool literal;
        char32_t c;
    };
    static constexpr Escaped NotLiteral{false, 0};

    char At(std::size_t i) const { return i < p_.size() ? p_[i] : '\0'; }

    void CopyThrough(char last) {
        const std::size_t end = p_.find(last, pos_);
        const std::size_t stop = end == std::string_view::npos ? p_.size() : end + 1;
        out_.append(p_.substr(pos_, stop - pos_));
        pos_ = stop;
    }

    void SkipThrough(char last) {
        const std::size_t end = p_.find(last, pos_);
        pos_ = end == std::string_view::npos ? p_.size() : end + 1;
    }

    char32_t ReadNumber(int base, std::size_t maxDigits) {
        char32_t value = 0;
        for (std::size_t n = 0; n < maxDigits && pos_ < p_.size(); ++n) {
            const char d = p_[pos_];
            if (base == 16 ? !IsHexDigit(d) : !IsOctalDigit(d)) {
                break;
            }
            const int digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
            value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
            ++pos_;
        }
        return value;
    }

    char32_t ReadBraced(int base) {
        ++pos_;  // the opening brace
        const char32_t value = ReadNumber(base, p_.size());
        SkipThrough('}');
        return value;
    }

    // Reads the escape after a backslash.
    Escaped ReadEscape(bool inClass) {
        if (pos_ >= p_.size()) {
            return NotLiteral;
        }
        const char c = p_[pos_];
        if (c == 'x') {
            ++pos_;
            return {true, At(pos_) == '{' ? ReadBraced(16) : ReadNumber(16, 2)};
        }
        if (c == 'o' && At(pos_ + 1) == '{') {
            ++pos_;
            return {true, ReadBraced(8)};
        }
        if (c == 'N' && p_.substr(pos_ + 1, 3) == "{U+") {
            pos_ += 3;
            return {true, ReadBraced(16)};
        }
        if (c == 'c') {
            pos_ += 2;  // a control character, never a letter
            return {true, 0};
        }
        if (c >= '0' && c <= '9') {
            return Digits(inClass);
        }
        if ((c == 'g' || c == 'k' || c == 'p' || c == 'P') && !inClass) {
            ++pos_;
            Reference();
            return NotLiteral;
        }
        if ((c == 'p' || c == 'P') && At(pos_ + 1) == '{') {
            SkipThrough('}');
            return NotLiteral;
        }
        if (c == 'b' && inClass) {
            ++pos_;
            return {true, U'\b'};
        }
        if (IsAsciiAlphanumeric(c)) {
            // \a \e \f \n \r \t are characters, but none of them a letter.
            ++pos_;
            return NotLiteral;
        }
        return {true, IcuText::Decode(p_, pos_)};
    }

    // \0, octal escapes and back references by number.
    Escaped Digits(bool inClass) {
        const std::size_t start = pos_;
        if (!inClass && p_[pos_] != '0') {
            unsigned number = 0;
            while (pos_ < p_.size() && p_[pos_] >= '0' && p_[pos_] <= '9' && number < 100000) {
                number = number * 10 + static_cast<unsigned>(p_[pos_++] - '0');
            }
            if (number < 10 || p_[start] >= '8' || number <= captures_) {
                return NotLiteral;
            }
            pos_ = start;
        }
        if (p_[pos_] == '8' || p_[pos_] == '9') {
            ++pos_;
            return NotLiteral;
        }
        return {true, ReadNumber(8, 3)};
    }

    // The name or number of \g, \k, \p or \P, after the letter.
    void Reference() {
        const char open = At(pos_);
        if (open == '{' || open == '<' || open == '\'') {
            SkipThrough(open == '{' ? '}' : open == '<' ? '>' : '\'');
        } else if (open == '+' || open == '-' || (open >= '0' && open <= '9')) {
            ++pos_;
            while (At(pos_) >= '0' && At(pos_) <= '9') {
                ++pos_;
            }
        } else {
            IcuText::Decode(p_, pos_);  // \pL
        }
    }

    // A single character or escape outside a class, source text from start to pos_.
    void Atom(Escaped escaped, std::size_t start) {
        Atom(escaped.literal ? escaped.c : IcuText::InvalidCodePoint, start);
    }

    void Atom(char32_t c, std::size_t start) {
        const LetterSet pair = (options_ & Caseless) != 0 ? TurkicPair(c) : 0;
        if (pair != 0) {
            out_ += ExactLetters(pair);
        } else {
            out_.append(p_.substr(start, pos_ - start));
        }
    }

    // \Q...\E outside a class: the letters come out of the quotation.
    void Quoted() {
        pos_ += 2;
        std::size_t end = p_.find("\\E", pos_);
        if (end == std::string_view::npos) {
            end = p_.size();
        }
        std::size_t run = pos_;
        while (pos_ < end) {
            const std::size_t start = pos_;
            const char32_t c = IcuText::Decode(p_, pos_);
            if ((options_ & Caseless) != 0 && TurkicPair(c) != 0) {
                if (start > run) {
                    out_ += "\\Q";
                    out_.append(p_.substr(run, start - run));
                    out_ += "\\E";
                }
                out_ += ExactLetters(TurkicPair(c));
                run = pos_;
            }
        }
        if (end > run) {
            out_ += "\\Q";
            out_.append(p_.substr(run, end - run));
            out_ += "\\E";
        }
        pos_ = std::min(end + 2, p_.size());
    }

    void Open() { saved_.push_back(options_); }

    void Group() {
        const std::size_t start = pos_;
        const char second = At(pos_ + 1);
        const char third = At(pos_ + 2);
        if (second == '*') {
            // An alphabetic assertion such as (*atomic: opens a group; a verb does not.
            std::size_t end = pos_ + 2;
            while ((At(end) >= 'a' && At(end) <= 'z') || At(end) == '_') {
                ++end;
            }
            if (end > pos_ + 2 && At(end) == ':') {
                pos_ = end + 1;
                Open();
            } else {
                SkipThrough(')');
            }
        } else if (second != '?') {
            pos_ += 1;
            captures_ += (options_ & NoAutoCapture) == 0 ? 1 : 0;
            Open();
        } else if (third == ':' || third == '|' || third == '>' || third == '=' || third == '!' ||
                   third == '*' ||
                   (third == '<' &&
                    (At(pos_ + 3) == '=' || At(pos_ + 3) == '!' || At(pos_ + 3) == '*'))) {
            pos_ += third == '<' ? 4 : 3;
            Open();
        } else if (third == '<' || third == '\'' || (third == 'P' && At(pos_ + 3) == '<')) {
            pos_ += 3;
            SkipThrough(third == '\'' ? '\'' : '>');
            ++captures_;
            Open();
        } else if (third == 'C') {
            Callout();
        } else if (third == '(') {
            // A condition; an assertion as condition is read as a group of its own.
            Open();
            pos_ += 2;
            if (At(pos_ + 1) != '?' && At(pos_ + 1) != '*') {
                SkipThrough(')');
            }
        } else if (!OptionSetting()) {
            SkipThrough(')');  // a comment, a recursion or a call by name
        }
        out_.append(p_.substr(start, pos_ - start));
    }

    // (?C), (?Cn) or (?C with a delimited text, whose closing delimiter doubles to stand for
    // itself.
    void Callout() {
        pos_ += 3;
        const char open = At(pos_);
        if (open != ')' && (open < '0' || open > '9')) {
            const char close = open == '{' ? '}' : open;
            for (++pos_; pos_ < p_.size(); ++pos_) {
                if (p_[pos_] == close && At(pos_ + 1) == close) {
                    ++pos_;
                } else if (p_[pos_] == close) {
                    break;
                }
            }
        }
        SkipThrough(')');
    }

    // (?imnsx-imnsx) and (?imnsx-imnsx: with their effect on the options; false when the
    // group at pos_ is none of them.
    bool OptionSetting() {
        std::size_t end = pos_ + 2;
        unsigned options = options_;
        bool unset = false;
        for (; end < p_.size(); ++end) {
            const char c = p_[end];
            if (c == '^') {
                options &= ~(Caseless | Extended | ExtendedMore | NoAutoCapture);
            } else if (c == '-') {
                unset = true;
            } else if (c == 'i' || c == 'n' || c == 'x') {
                unsigned bit = c == 'i' ? Caseless : c == 'n' ? NoAutoCapture : Extended;
                if (c == 'x' && (unset || At(end + 1) == 'x')) {
                    bit = Extended | ExtendedMore;
                    end += unset ? 0 : 1;
                }
                options = unset ? options & ~bit : options | bit;
            } else if (c != 'm' && c != 's' && c != 'J' && c != 'U') {
                break;
            }
        }
        if (At(end) != ')' && At(end) != ':') {
            return false;
        }
        pos_ = end + 1;
        if (p_[end] == ':') {
            Open();
        }
        options_ = options;
        return true;
    }

    // One member of a class: a character, with whether it is an unquoted hyphen, or something
    // else (a type, a property, a POSIX class), or nothing (\E, \Q, an ignored space).
    struct Member {
        enum Kind { Character, Other, Nothing } kind;
        char32_t c = 0;
        bool hyphen = false;
    };

    Member ReadMember() {
        const char c = p_[pos_];
        if (inQuote_) {
            if (c == '\\' && At(pos_ + 1) == 'E') {
                pos_ += 2;
                inQuote_ = false;
                return {Member::Nothing};
            }
            return {Member::Character, IcuText::Decode(p_, pos_)};
        }
        if ((options_ & ExtendedMore) != 0 && (c == ' ' || c == '\t')) {
            ++pos_;
            return {Member::Nothing};
        }
        if (c == '[' && (At(pos_ + 1) == ':' || At(pos_ + 1) == '.' || At(pos_ + 1) == '=')) {
            const std::size_t end = p_.find(']', pos_ + 2);
            pos_ = end == std::string_view::npos ? p_.size() : end + 1;
            return {Member::Other};
        }
        if (c == '\\' && (At(pos_ + 1) == 'Q' || At(pos_ + 1) == 'E')) {
            inQuote_ = At(pos_ + 1) == 'Q';
            pos_ += 2;
            return {Member::Nothing};
        }
        if (c == '\\') {
            ++pos_;
            const Escaped escaped = ReadEscape(true);
            return escaped.literal ? Member{Member::Character, escaped.c} : Member{Member::Other};
        }
        const bool hyphen = c == '-';
        return {Member::Character, IcuText::Decode(p_, pos_), hyphen};
    }

    // The next member that is not nothing, or nothing at the end of the class.
    Member NextMember() {
        while (pos_ < p_.size() && (inQuote_ || p_[pos_] != ']')) {
            const Member member = ReadMember();
            if (member.kind != Member::Nothing) {
                return member;
            }
        }
        return {Member::Nothing};
    }

    void Class() {
        const std::size_t start = pos_;
        if (p_.substr(pos_, 7) == "[[:<:]]" || p_.substr(pos_, 7) == "[[:>:]]") {
            pos_ += 7;
            out_.append(p_.substr(start, 7));
            return;
        }
        ++pos_;
        const bool negated = At(pos_) == '^';
        pos_ += negated ? 1 : 0;
        // Which pairs the class's characters and ranges name, and its other members.
        LetterSet named = 0;
        std::string others;
        bool first = true;
        while (pos_ < p_.size()) {
            if (!first && !inQuote_ && p_[pos_] == ']') {
                break;
            }
            const std::size_t memberStart = pos_;
            const Member member = first ? ReadMember() : NextMember();
            if (member.kind == Member::Nothing) {
                continue;
            }
            first = false;
            if (member.kind == Member::Other) {
                others.append(p_.substr(memberStart, pos_ - memberStart));
                continue;
            }
            char32_t last = member.c;
            const std::size_t afterMember = pos_;
            const bool quotedAfterMember = inQuote_;
            const Member hyphen = NextMember();
            if (hyphen.hyphen && pos_ < p_.size() && p_[pos_] != ']') {
                const std::size_t endStart = pos_;
                const Member end = NextMember();
                if (end.kind == Member::Character) {
                    last = end.c;
                } else {
                    others.append(p_.substr(endStart, pos_ - endStart));
                }
            } else {
                pos_ = afterMember;
                inQuote_ = quotedAfterMember;
            }
            for (const char32_t letter : Letters) {
                if (letter >= member.c && letter <= last) {
                    named |= TurkicPair(letter);
                }
            }
        }
        pos_ = std::min(pos_ + 1, p_.size());
        inQuote_ = false;
        const std::string classText(p_.substr(start, pos_ - start));
        if ((options_ & Caseless) == 0) {
            out_ += classText;
            return;
        }
        const std::uint32_t flags =
            PCRE2_CASELESS |
            ((options_ & ExtendedMore) != 0 ? PCRE2_EXTENDED | PCRE2_EXTENDED_MORE : 0U);
        LetterSet turkic = named;
        if (!others.empty()) {
            turkic |= ClassMatches("[" + others + "]", flags);
        }
        if (negated) {
            turkic = ~turkic & AllLetters;
        }
        if (turkic == ClassMatches(classText, flags)) {
            out_ += classText;
            return;
        }
        out_ += "(?:";
        out_ += NotALetter;
        out_ += classText;
        if (turkic != 0) {
            out_ += '|';
            out_ += ExactLetters(turkic);
        }
        out_ += ')';
    }

    std::string_view p_;
    std::size_t pos_ = 0;
    std::string out_;
    unsigned options_;
    // The options outside each open group.
    std::vector<unsigned> saved_;
    unsigned captures_ = 0;
    bool inQuote_ = false;
};

}  // namespace

std::string TurkicCasePattern::Rewrite(std::string_view pattern, bool caseless) {
    return Rewriter(pattern, caseless).Run();
}

}  // namespace Runtime
