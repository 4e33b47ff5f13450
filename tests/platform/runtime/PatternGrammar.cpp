/*
 * Builds random regular-expression patterns and short texts by recursive descent. Pattern resets
 * the group bookkeeping, may prepend a newline convention and an option setting, then expands
 * Alternation, which joins Sequences of Items. An Item may recurse into a Group one depth lower.
 * groups_ and names_ record the capture groups opened so far, so Reference draws numbers no higher
 * than that count and names only from those recorded, and branch resets adjust the count. All
 * randomness comes from the seeded generator through Below, OneIn and Pick, so one seed and one
 * call order give the same output.
 */
#include "PatternGrammar.h"

#include <algorithm>
#include <iterator>

namespace Runtime::Testing {
namespace {

// The letter pool mixes the four i forms with plain ASCII letters, k, K, a hyphen and ç, so
// ranges, quotes and classes get built around them.
constexpr std::string_view Letters[] = {"i", "I", "\u0130", "\u0131", "a", "A",
                                        "b", "x", "k",      "K",      "-", "\u00e7"};
// Escapes that spell letters by number in several notations or quote one literally, mixed with
// types, properties and assertions.
constexpr std::string_view Escapes[] = {"\\w",      "\\d",   "\\pL",   "\\p{Lu}", "\\PL",
                                        "\\x{69}",  "\\x49", "\\111",  "\\151",   "\\N{U+130}",
                                        "\\\u0131", ".",     "^",      "$",       "\\b",
                                        "\\x{130}", "\\cI",  "\\0111", "\\W",     "\\p{Ll}"};
constexpr std::string_view Quantifiers[] = {"?", "*", "+", "{2}", "*?", "+?", "?+", "{1,2}"};
// Inline option settings, including resets and mixed on-and-off forms, that can change caseless
// and extended mode partway through a pattern.
constexpr std::string_view Settings[] = {"(?i)", "(?-i)", "(?x)",  "(?xx)", "(?-x)",
                                         "(?n)", "(?^)",  "(?^i)", "(?J)",  "(?ix-i)"};
constexpr std::string_view Opens[] = {
    "(?:", "(?i:", "(?-i:", "(?x:", "(?xx:", "(?=", "(?!", "(?>", "(?^:", "(*atomic:"};
constexpr std::string_view Names[] = {"i", "n1", "id"};
// The empty prefix is listed twice so plain classes come up more often. The others place ^ after a
// \E or an empty quote, put spaces around ^, or start the class with a ] that PCRE2 takes as a
// literal member.
constexpr std::string_view ClassPrefixes[] = {"",       "",        "^",  "\\E", "\\E^",
                                              "\\Q\\E", "^\\Q\\E", " ^", "^ ",  "]"};
// Members include ranges whose ends lie around the i forms, POSIX classes both complete and cut
// off, properties, and quoted text that must stay literal inside a class.
constexpr std::string_view ClassMembers[] = {
    "a-z",       "h-j",       "H-J",     "A-Z",  "\\x{130}-\\x{131}",
    "[:alpha:]", "[:upper:]", "[:a",     "[.",   "[=i",
    "\\pL",      "\\p{Ll}",   "\\PL",    "\\w",  "\\d",
    "\\QI\\E",   "\\Qa-z\\E", " ",       "-",    "\\E",
    "\\151",     "\\111",     "\\Q]\\E", "[:i]", "\\W"};
constexpr std::string_view NewlineSettings[] = {"(*CR)",      "(*LF)",  "(*CRLF)",
                                                "(*ANYCRLF)", "(*ANY)", "(*NUL)"};
// The last entry gives its length explicitly so the NUL is kept as a one-byte view. Without the
// length the NUL would end the literal and leave an empty view.
const std::string_view NewlineTexts[] = {"\n",       "\r",           "\r\n",   "\x0b",
                                         "\xc2\x85", "\xe2\x80\xa8", {"\0", 1}};
constexpr std::string_view TextParts[] = {"a", "A", "b", "i", "I", "\u0130", "\u0131", "x",
                                          "k", "K", "]", "-", " ", "\n",     "#",      "\u212a"};

}  // namespace

// The count and names are cleared first because Group and Reference read them, and they would
// otherwise carry over from the previous pattern. Starting at depth 3 allows at most three nested
// groups.
std::string PatternGrammar::Pattern() {
    groups_ = 0;
    names_.clear();
    std::string pattern;
    if (OneIn(4)) {
        pattern += Pick(NewlineSettings);
    }
    if (OneIn(3)) {
        pattern += Pick(Settings);
    }
    return pattern + Alternation(3);
}

// Below(5) yields zero to four parts, so the empty text is among the inputs.
std::string PatternGrammar::Text() {
    std::string text;
    for (std::size_t n = Below(5); n > 0; --n) {
        text += Pick(TextParts);
    }
    return text;
}

// Each further branch is added with chance one in four, so a single branch comes out 3/4 of the
// time and exactly two 1/4 × 3/4 = 3/16.
std::string PatternGrammar::Alternation(int depth) {
    std::string out = Sequence(depth);
    while (OneIn(4)) {
        out += '|';
        out += Sequence(depth);
    }
    return out;
}

// One to four items, since Below(4) yields 0 to 3.
std::string PatternGrammar::Sequence(int depth) {
    std::string out;
    for (std::size_t n = Below(4) + 1; n > 0; --n) {
        out += Item(depth);
    }
    return out;
}

std::string PatternGrammar::Item(int depth) {
    std::string out;
    // At depth zero only choices 0 to 9 are drawn, which excludes the default branch, so Group is
    // never reached and the recursion ends.
    switch (Below(depth > 0 ? 12 : 10)) {
        case 0:
            return std::string(Pick(Escapes));
        case 1:
            return std::string(Pick(Settings));
        case 2:
            // A comment in extended mode, a class otherwise.
            return "#" + Letter() + "[" + Newline() + "]";
        case 3:
            return "(?#" + Letter() + ")";
        case 4:
            // A space or a line break, which extended mode skips and other modes match as a
            // character.
            return OneIn(2) ? " " : Newline();
        case 5:
            out = "\\Q" + Letter() + Letter() + "\\E";
            break;
        case 6:
            out = Class();
            break;
        case 7:
            out = Reference();
            break;
        case 8:
        case 9:
            out = Letter();
            break;
        default:
            out = Group(depth - 1);
            break;
    }
    // Only cases 5 to 11 reach this point, so escapes, settings, comments and white space never
    // carry a quantifier. The others get one with chance one in five.
    if (OneIn(5)) {
        out += Pick(Quantifiers);
    }
    return out;
}

std::string PatternGrammar::Group(int depth) {
    switch (Below(7)) {
        case 0:
        case 1:
            // The group is counted before its body is expanded, so references made inside the body
            // can already name this group's number.
            ++groups_;
            return "(" + Alternation(depth) + ")";
        case 2: {
            ++groups_;
            // A name may be drawn twice in one pattern, which PCRE2 rejects unless duplicate names
            // are allowed, for example by (?J).
            const std::string name(Pick(Names));
            names_.push_back(name);
            const std::string_view open[] = {"(?<", "(?'", "(?P<"};
            const std::string_view close[] = {">", "'", ">"};
            // One index picks both ends, so (?< pairs with >, (?' with ' and (?P< with >.
            const std::size_t spelling = Below(3);
            return std::string(open[spelling]) + name + std::string(close[spelling]) +
                   Alternation(depth) + ")";
        }
        case 3: {
            // A branch reset: every branch numbers its groups from the same start.
            const unsigned start = groups_;
            std::string out = "(?|" + Alternation(depth);
            unsigned most = groups_;
            while (OneIn(2)) {
                groups_ = start;
                out += "|" + Alternation(depth);
                most = std::max(most, groups_);
            }
            groups_ = most;
            return out + ")";
        }
        case 4:
            return std::string(OneIn(2) ? "(?<=" : "(?<!") + Letter() + Letter() + ")";
        case 5:
            // The && short-circuits, so without any group no number is drawn for OneIn, which
            // shifts every later draw for that seed.
            return groups_ > 0 && OneIn(2) ? "(?1)"
                                           : "(?(1)" + Item(depth) + "|" + Item(depth) + ")";
        default:
            return std::string(Pick(Opens)) + Alternation(depth) + ")";
    }
}

// With no group opened yet there is nothing to refer to, and a letter takes its place.
std::string PatternGrammar::Reference() {
    if (groups_ == 0) {
        return Letter();
    }
    // The number, the relative offset and the name are all drawn before the switch, whichever
    // spelling wins. The first two are each drawn from 1 to groups_.
    const std::string number = std::to_string(Below(groups_) + 1);
    const std::string relative = std::to_string(Below(groups_) + 1);
    const std::string name = names_.empty() ? "" : names_[Below(names_.size())];
    // Without a name only the five numbered spellings, cases 0 to 4, can be chosen.
    switch (Below(name.empty() ? 5 : 11)) {
        case 0:
            return "\\" + number;
        case 1:
            return "\\g{-" + relative + "}";
        case 2:
            return "\\g" + number;
        case 3:
            return "\\g{" + number + "}";
        case 4:
            return "\\g-" + relative;
        case 5:
            return "\\k<" + name + ">";
        case 6:
            return "\\k'" + name + "'";
        case 7:
            return "\\k{" + name + "}";
        case 8:
            return "\\g{" + name + "}";
        default:
            return "(?P=" + name + ")";
    }
}

std::string PatternGrammar::Class() {
    std::string out = "[" + std::string(Pick(ClassPrefixes));
    // One to three members, each a letter or an entry of ClassMembers with equal chance.
    for (std::size_t n = Below(3) + 1; n > 0; --n) {
        out += OneIn(2) ? Letter() : std::string(Pick(ClassMembers));
    }
    return out + "]";
}

std::string PatternGrammar::Letter() {
    return std::string(Pick(Letters));
}

std::string PatternGrammar::Newline() {
    // Converting the view keeps the NUL entry's single byte in the returned string.
    return std::string(NewlineTexts[Below(std::size(NewlineTexts))]);
}

}  // namespace Runtime::Testing
