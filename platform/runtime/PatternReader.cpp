/*
 * Implements the pattern cursor by PCRE2's rules: each method moves pos_ over p_, and At yields
 * NUL past the end. ReadEscape looks at the character after a backslash and hands off to the
 * number, group and property readers. ReadMember calls it with inClass set to read class members,
 * while inQuote_ carries an open \Q from one member to the next. The constructor takes the
 * library's default newline convention, which ReadStartSettings may replace and which SkipComment
 * then follows through NewlineAt. Digits and GroupEscape read captures_, the capturing groups so
 * far, so a back reference depends on how far the pattern has been read.
 */
#include "platform/runtime/PatternReader.h"

// The 8-bit library, matching the UTF-8 bytes of p_.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/runtime/IcuText.h"

namespace Runtime::Detail {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only, so no byte of a multibyte UTF-8 character is taken as a letter or digit.
bool IsAsciiAlphanumeric(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The settings PCRE2 takes only at the very start of a pattern, apart from the newlines.
constexpr std::array<std::string_view, 11> StartSettings{"UTF",
                                                         "UCP",
                                                         "NOTEMPTY",
                                                         "NOTEMPTY_ATSTART",
                                                         "NO_AUTO_POSSESS",
                                                         "NO_DOTSTAR_ANCHOR",
                                                         "NO_JIT",
                                                         "NO_START_OPT",
                                                         "BSR_ANYCRLF",
                                                         "BSR_UNICODE",
                                                         "LIMIT_"};

// The newline conventions a pattern can start with, as PCRE2 numbers them.
struct NewlineSetting {
    std::string_view name;
    std::uint32_t newline;
};
constexpr std::array<NewlineSetting, 6> NewlineSettings{{{"CR", PCRE2_NEWLINE_CR},
                                                         {"LF", PCRE2_NEWLINE_LF},
                                                         {"CRLF", PCRE2_NEWLINE_CRLF},
                                                         {"ANY", PCRE2_NEWLINE_ANY},
                                                         {"ANYCRLF", PCRE2_NEWLINE_ANYCRLF},
                                                         {"NUL", PCRE2_NEWLINE_NUL}}};

}  // namespace

// Starts from the library's built-in newline convention; a leading setting such as (*CRLF)
// replaces it in ReadStartSettings.
PatternReader::PatternReader(std::string_view pattern, unsigned options)
    : p_(pattern), options_(options) {
    pcre2_config(PCRE2_CONFIG_NEWLINE, &newline_);
}

// An unterminated item takes the rest of the pattern, because pos_ then ends at p_.size().
void PatternReader::SkipThrough(char last) {
    const std::size_t end = p_.find(last, pos_);
    pos_ = end == std::string_view::npos ? p_.size() : end + 1;
}

// Scans (*NAME) items from offset 0, not from pos_, and stops at an unknown or unclosed one; for
// example "(*CRLF)(*UTF)a" sets newline_ to CRLF and returns 13.
std::size_t PatternReader::ReadStartSettings() {
    std::size_t end = 0;
    while (At(end) == '(' && At(end + 1) == '*') {
        const std::size_t close = p_.find(')', end);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = p_.substr(end + 2, close - end - 2);
        const auto* newline =
            std::find_if(NewlineSettings.begin(), NewlineSettings.end(),
                         [&](const NewlineSetting& setting) { return setting.name == name; });
        if (newline != NewlineSettings.end()) {
            newline_ = newline->newline;
        } else if (std::none_of(StartSettings.begin(), StartSettings.end(),
                                [&](std::string_view setting) {
                                    // A setting that ends in an underscore is a prefix, so LIMIT_
                                    // accepts forms that carry a value, such as LIMIT_MATCH=1000.
                                    return setting.back() == '_' ? name.starts_with(setting)
                                                                 : name == setting;
                                })) {
            // An unknown verb such as (*ACCEPT) belongs to the pattern itself, so the settings end
            // just before it.
            break;
        }
        end = close + 1;
    }
    return end;
}

bool PatternReader::AtExtendedSpace() const {
    const char c = At(pos_);
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
        return true;
    }
    // NEL, the two direction marks and the line and paragraph separators.
    const std::string_view rest = p_.substr(pos_, 3);
    // NEL is two bytes, so only the start of the three-byte window is compared for it; each of the
    // other marks needs all three bytes.
    return rest.starts_with("\xC2\x85") || rest == "\xE2\x80\x8E" || rest == "\xE2\x80\x8F" ||
           rest == "\xE2\x80\xA8" || rest == "\xE2\x80\xA9";
}

// Returns a length in bytes so that callers step past the whole newline; under ANY, a CRLF counts
// as one newline of 2 bytes.
std::size_t PatternReader::NewlineAt(std::size_t i) const {
    const char c = At(i);
    const bool crlf = c == '\r' && At(i + 1) == '\n';
    switch (newline_) {
        case PCRE2_NEWLINE_CR:
            return c == '\r' ? 1 : 0;
        case PCRE2_NEWLINE_LF:
            return c == '\n' ? 1 : 0;
        case PCRE2_NEWLINE_CRLF:
            return crlf ? 2 : 0;
        case PCRE2_NEWLINE_ANYCRLF:
            return crlf ? 2 : c == '\r' || c == '\n' ? 1 : 0;
        case PCRE2_NEWLINE_NUL:
            // The bounds check stops the NUL that At returns past the end from counting as a
            // newline.
            return i < p_.size() && c == '\0' ? 1 : 0;
        default:  // PCRE2_NEWLINE_ANY
            break;
    }
    if (crlf) {
        return 2;
    }
    // LF, VT, FF and CR.
    if (c >= '\n' && c <= '\r') {
        return 1;
    }
    const std::string_view rest = p_.substr(i, 3);
    if (rest.starts_with("\xC2\x85")) {
        return 2;
    }
    return rest == "\xE2\x80\xA8" || rest == "\xE2\x80\xA9" ? 3 : 0;
}

// With no newline under the convention, the comment runs to the end and pos_ stops at p_.size().
void PatternReader::SkipComment() {
    ++pos_;  // the #
    while (pos_ < p_.size()) {
        const std::size_t newline = NewlineAt(pos_);
        if (newline != 0) {
            pos_ += newline;
            return;
        }
        ++pos_;
    }
}

// Reads at most maxDigits digits and stops at the first byte that is not one, leaving pos_ there;
// with no digits it returns 0. For example, "41z" in base 16 gives 0x41 and stops at z.
char32_t PatternReader::ReadNumber(int base, std::size_t maxDigits) {
    char32_t value = 0;
    for (std::size_t n = 0; n < maxDigits && pos_ < p_.size(); ++n) {
        const char d = p_[pos_];
        if (base == 16 ? !IsHexDigit(d) : !IsOctalDigit(d)) {
            break;
        }
        // ORing with 0x20 lowercases a hex letter, so 'B' gives 11.
        const int digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
        value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
        ++pos_;
    }
    return value;
}

unsigned PatternReader::ReadDecimal() {
    unsigned number = 0;
    // The check comes before each digit, so at most six digits are read: 123456789 reads as 123456
    // and leaves the rest.
    while (IsDigit(At(pos_)) && number < 100000) {
        number = number * 10 + static_cast<unsigned>(p_[pos_++] - '0');
    }
    return number;
}

// Has no limit on the digit count, and skips any stray characters up to and past the closing
// brace.
char32_t PatternReader::ReadBraced(int base) {
    ++pos_;  // the opening brace
    const char32_t value = ReadNumber(base, p_.size());
    SkipThrough('}');
    return value;
}

// pos_ is just past the backslash, and on return it is past the whole escape; a backslash at the
// very end gives Other.
PatternReader::Escaped PatternReader::ReadEscape(bool inClass) {
    if (pos_ >= p_.size()) {
        return {};
    }
    const char c = p_[pos_];
    if (c == 'x') {
        ++pos_;
        // A braced \x takes any number of hex digits and a bare one at most two, so \x414 is A
        // followed by 4.
        return Escaped::Letter(At(pos_) == '{' ? ReadBraced(16) : ReadNumber(16, 2));
    }
    if (c == 'o' && At(pos_ + 1) == '{') {
        ++pos_;
        return Escaped::Letter(ReadBraced(8));
    }
    // pos_ lands on the +, which ReadBraced skips as it would a brace, so the hex digits are read
    // right after it.
    if (c == 'N' && p_.substr(pos_ + 1, 3) == "{U+") {
        pos_ += 3;
        return Escaped::Letter(ReadBraced(16));
    }
    if (c == 'c') {
        pos_ += 2;  // a control character, never a letter
        return Escaped::Letter(0);
    }
    if (IsDigit(c)) {
        return Digits(inClass);
    }
    // Inside a class, \g and \k fall through to the plain alphanumeric case below and give Other.
    if ((c == 'g' || c == 'k') && !inClass) {
        ++pos_;
        return GroupEscape(c);
    }
    if (c == 'p' || c == 'P') {
        ++pos_;
        Property();
        return {};
    }
    // Only inside a class is \b a backspace; elsewhere it falls to the alphanumeric case below.
    if (c == 'b' && inClass) {
        ++pos_;
        return Escaped::Letter(U'\b');
    }
    if (IsAsciiAlphanumeric(c)) {
        // \a \e \f \n \r \t are characters, but none of them a letter.
        ++pos_;
        return {};
    }
    return Escaped::Letter(IcuText::Decode(p_, pos_));
}

// Outside a class, a number with one digit, one starting with 8 or 9, or one no greater than
// captures_ is a back reference; any other number is rewound and read as octal. With 3 groups, \2
// is group 2, while \12 is octal 012, a line feed.
PatternReader::Escaped PatternReader::Digits(bool inClass) {
    const std::size_t start = pos_;
    // Inside a class, \8 and \9 are the digits themselves.
    if (inClass && (p_[pos_] == '8' || p_[pos_] == '9')) {
        return Escaped::Letter(static_cast<char32_t>(p_[pos_++]));
    }
    if (!inClass && p_[pos_] != '0') {
        const unsigned number = ReadDecimal();
        if (number < 10 || p_[start] >= '8' || number <= captures_) {
            return Escaped::ToGroup(number);
        }
        pos_ = start;
    }
    // Reached for \0, for the other digit escapes in a class, and for a rewound number; for
    // example \012 reads all three digits as 10.
    return Escaped::Letter(ReadNumber(8, 3));
}

// pos_ is just past the g or k. A delimited name gives a reference by name, while a delimited
// number is read again without its delimiters.
PatternReader::Escaped PatternReader::GroupEscape(char letter) {
    const char open = At(pos_);
    if (open == '{' || open == '<' || open == '\'') {
        const std::size_t start = ++pos_;
        SkipThrough(open == '{' ? '}' : open == '<' ? '>' : '\'');
        const std::string_view inside = p_.substr(start, pos_ - 1 - start);
        if (letter == 'g' && open != '{') {
            return {};  // a call, not a reference
        }
        if (letter == 'k' || inside.empty() ||
            (!IsDigit(inside[0]) && inside[0] != '-' && inside[0] != '+')) {
            return Escaped::ToName(inside);
        }
        // Reading again from the first character inside parses the sign and digits like an
        // undelimited reference; pos_ is then set past the closing delimiter.
        pos_ = start;
        Escaped reference = GroupEscape(letter);
        pos_ = start + inside.size() + 1;
        return reference;
    }
    const char sign = open == '-' || open == '+' ? open : '\0';
    pos_ += sign != '\0' ? 1 : 0;
    unsigned number = ReadDecimal();
    if (sign == '-') {
        // Relative numbers count from the groups so far: with 3 groups, -1 is group 3 and +1 is
        // group 4.
        number = captures_ + 1 - number;
    } else if (sign == '+') {
        number += captures_;
    }
    return Escaped::ToGroup(number);
}

// pos_ is just past p or P; a braced name such as {Lu} is skipped whole, and otherwise a single
// character, as in \pL.
void PatternReader::Property() {
    if (At(pos_) == '{') {
        SkipThrough('}');
    } else if (pos_ < p_.size()) {
        IcuText::Decode(p_, pos_);  // \pL
    }
}

// Also takes a lone \E, an empty \Q\E and, with ExtendedMore, spaces and tabs; only the first ^
// before any member negates the class.
bool PatternReader::OpenClass() {
    ++pos_;  // the [
    bool negated = false;
    while (pos_ < p_.size()) {
        const char c = p_[pos_];
        if (c == '\\' && At(pos_ + 1) == 'E') {
            pos_ += 2;
        } else if (c == '\\' && p_.substr(pos_ + 1, 3) == "Q\\E") {
            pos_ += 4;
        } else if ((options_ & ExtendedMore) != 0 && (c == ' ' || c == '\t')) {
            ++pos_;
        } else if (!negated && c == '^') {
            negated = true;
            ++pos_;
        } else {
            break;
        }
    }
    return negated;
}

// Needs at least four bytes, as in [::]. It looks for the terminator followed by ], so "[:alpha:]"
// at 0 gives 9; it fails on a bare ] or on a [ followed by the same terminator, and steps over an
// escaped ] or backslash.
std::size_t PatternReader::PosixClassEnd(std::size_t i) const {
    if (p_.size() - i < 4) {
        return 0;
    }
    const char terminator = p_[i + 1];
    for (std::size_t j = i + 2; p_.size() - j >= 2; ++j) {
        if (p_[j] == '\\' && (p_[j + 1] == ']' || p_[j + 1] == '\\')) {
            ++j;
        } else if ((p_[j] == '[' && p_[j + 1] == terminator) || p_[j] == ']') {
            return 0;
        } else if (p_[j] == terminator && p_[j + 1] == ']') {
            return j + 2;
        }
    }
    return 0;
}

// Expects pos_ < p_.size(), as NextMember checks; anything that is syntax only comes back as
// Nothing, so the caller keeps looping.
PatternReader::Member PatternReader::ReadMember() {
    const char c = p_[pos_];
    // Between \Q and \E each character is literal, including ] and the backslash.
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
    // A [ that starts no complete POSIX class falls through and is read as a literal [.
    if (c == '[' && (At(pos_ + 1) == ':' || At(pos_ + 1) == '.' || At(pos_ + 1) == '=')) {
        const std::size_t end = PosixClassEnd(pos_);
        if (end != 0) {
            pos_ = end;
            return {Member::Other};
        }
    }
    if (c == '\\' && (At(pos_ + 1) == 'Q' || At(pos_ + 1) == 'E')) {
        // An \E with no open \Q is simply dropped.
        inQuote_ = At(pos_ + 1) == 'Q';
        pos_ += 2;
        return {Member::Nothing};
    }
    if (c == '\\') {
        ++pos_;
        const Escaped escaped = ReadEscape(true);
        // Digits and GroupEscape give no reference inside a class, so every escape that is not a
        // character, such as \d or \p{L}, is Other.
        return escaped.kind == Escaped::Character ? Member{Member::Character, escaped.c}
                                                  : Member{Member::Other};
    }
    // Only a bare - is flagged, so callers can tell a range's hyphen from an escaped \- or a
    // quoted one, which come back as plain characters.
    const bool hyphen = c == '-';
    return {Member::Character, IcuText::Decode(p_, pos_), hyphen};
}

// Stops at an unquoted ] without taking it, leaving pos_ on it; a ] inside \Q...\E is a member.
PatternReader::Member PatternReader::NextMember() {
    while (pos_ < p_.size() && (inQuote_ || p_[pos_] != ']')) {
        const Member member = ReadMember();
        if (member.kind != Member::Nothing) {
            return member;
        }
    }
    return {Member::Nothing};
}

}  // namespace Runtime::Detail
