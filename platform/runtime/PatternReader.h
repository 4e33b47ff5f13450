#pragma once
// A cursor over a PCRE2 pattern in UTF mode that reads its escapes, its comments and the members
// of its classes by PCRE2's own rules, keeping what decides how the rest reads: the options in
// force, the newline convention, the capturing groups so far (a back reference or an octal
// escape) and a \Q...\E inside a class.

#include <cstddef>
#include <cstdint>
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

    // What an escape stands for: a character, a back reference (by absolute number, or by name
    // when name is not empty), or something else (a type, an assertion, a call).
    struct Escaped {
        enum Kind { Character, Reference, Other } kind = Other;
        char32_t c = 0;
        unsigned group = 0;
        std::string_view name;

        static Escaped Letter(char32_t c) { return {Character, c, 0, {}}; }
        static Escaped ToGroup(unsigned group) { return {Reference, 0, group, {}}; }
        static Escaped ToName(std::string_view name) { return {Reference, 0, 0, name}; }
    };

    // One member of a class: a character, with whether it is an unquoted hyphen, or something
    // else (a type, a property, a POSIX class), or nothing (\E, \Q, an ignored space).
    struct Member {
        enum Kind { Character, Other, Nothing } kind = Nothing;
        char32_t c = 0;
        bool hyphen = false;
    };

    PatternReader(std::string_view pattern, unsigned options);

    char At(std::size_t i) const { return i < p_.size() ? p_[i] : '\0'; }

    void SkipThrough(char last);

    // The length of the start-of-pattern settings such as (*CR)(*UTF), taking their newline
    // convention.
    std::size_t ReadStartSettings();

    // Whether pos_ is at white space that extended mode ignores, or at the start of its comment.
    bool AtExtendedSpace() const;
    // Past the # comment at pos_ and the newline that ends it.
    void SkipComment();

    // Reads the escape after a backslash.
    Escaped ReadEscape(bool inClass);

    // Past the [ at pos_ and what PCRE2 skips before the class's first member; true when the
    // class is negated.
    bool OpenClass();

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
    // A decimal group number; it stops once past any number PCRE2 allows, so cannot overflow.
    unsigned ReadDecimal();

    // \0, octal escapes and back references by number.
    Escaped Digits(bool inClass);
    // \g and \k, after the letter.
    Escaped GroupEscape(char letter);
    // \p or \P, after the letter.
    void Property();

    // The length of the newline at i under the convention, 0 when there is none.
    std::size_t NewlineAt(std::size_t i) const;
    // The end of the POSIX class whose [ is at i, 0 when PCRE2 reads none there.
    std::size_t PosixClassEnd(std::size_t i) const;

    // The newline convention, as PCRE2 numbers it (PCRE2_NEWLINE_CR and so on).
    std::uint32_t newline_ = 0;
};

}  // namespace Runtime::Detail
