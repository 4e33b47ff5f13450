#include "platform/runtime/PatternReader.h"

#include "platform/runtime/IcuText.h"

namespace Runtime::Detail {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void PatternReader::SkipThrough(char last) {
    const std::size_t end = p_.find(last, pos_);
    pos_ = end == std::string_view::npos ? p_.size() : end + 1;
}

char32_t PatternReader::ReadNumber(int base, std::size_t maxDigits) {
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

char32_t PatternReader::ReadBraced(int base) {
    ++pos_;  // the opening brace
    const char32_t value = ReadNumber(base, p_.size());
    SkipThrough('}');
    return value;
}

PatternReader::Escaped PatternReader::ReadEscape(bool inClass) {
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

PatternReader::Escaped PatternReader::Digits(bool inClass) {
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

void PatternReader::Reference() {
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

PatternReader::Member PatternReader::ReadMember() {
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
