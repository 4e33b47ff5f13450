#pragma once
// A cursor over a PCRE2 pattern in UTF mode that reads its escapes and the members of its
// classes, keeping what decides how the rest reads: the options in force, the capturing groups
// so far (a back reference or an octal escape) and a \Q...\E inside a class.

#include <cstddef>
#include <string_view>

namespace Runtime::Detail {

class PatternReader {
protected:
    // The options that decide how the rest of a pattern reads.
    enum Option : unsigned {
        Caseless = 1,
        Extended = 2,
        ExtendedMore = 4,
        NoAutoCapture = 8,
    };

    // What an escape stands for: a character, or something else (a type, an assertion, a
    // reference) when literal is false.
    struct Escaped {
        bool literal;
        char32_t c;
    };
    static constexpr Escaped NotLiteral{false, 0};

    // One member of a class: a character, with whether it is an unquoted hyphen, or something
    // else (a type, a property, a POSIX class), or nothing (\E, \Q, an ignored space).
    struct Member {
        enum Kind { Character, Other, Nothing } kind = Nothing;
        char32_t c = 0;
        bool hyphen = false;
    };

    PatternReader(std::string_view pattern, unsigned options) : p_(pattern), options_(options) {}

    char At(std::size_t i) const { return i < p_.size() ? p_[i] : '\0'; }

    void SkipThrough(char last);

    // Reads the escape after a backslash.
    Escaped ReadEscape(bool inClass);

    // Reads one member of a class, or nothing, at pos_.
    Member ReadMember();

    // The next member that is not nothing, or nothing at the end of the class.
    Member NextMember();

    std::string_view p_;
    std::size_t pos_ = 0;
    unsigned options_;
    unsigned captures_ = 0;
    bool inQuote_ = false;

private:
    char32_t ReadNumber(int base, std::size_t maxDigits);
    char32_t ReadBraced(int base);

    // \0, octal escapes and back references by number.
    Escaped Digits(bool inClass);

    // The name or number of \g, \k, \p or \P, after the letter.
    void Reference();
};

}  // namespace Runtime::Detail
