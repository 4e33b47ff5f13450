/*
 * Rewrites a PCRE2 pattern in one pass so that its caseless parts pair the four letters the Turkic
 * way. Rewriter reads with PatternReader while tracking the options, a stack of open groups and
 * the count of capturing groups. Each item is copied as written unless a caseless part names one
 * of the letters or a back reference. A letter becomes an exact class of its pair, and a back
 * reference becomes two callouts whose output positions are recorded for TurkicBackReferences. A
 * closing parenthesis pops its group and restores the options from before it, so case sensitivity
 * follows PCRE2's scoping.
 */
#include "platform/runtime/TurkicCasePattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IcuText.h"
#include "platform/runtime/PatternReader.h"
#include "platform/runtime/TurkicLetters.h"

namespace Runtime {
namespace {

using Detail::AllLetters;
using Detail::ClassMatches;
using Detail::ExactLetters;
using Detail::LetterSet;
using Detail::NotALetter;
using Detail::TurkicLetters;
using Detail::TurkicPair;

// Alphabetic lookbehind names, checked after (* so that a reference inside such an assertion is
// refused as inside (?<=.
bool IsLookbehindName(std::string_view name) {
    return name == "plb" || name == "nlb" || name == "naplb" || name == "positive_lookbehind" ||
           name == "negative_lookbehind" || name == "non_atomic_positive_lookbehind";
}

class Rewriter : Detail::PatternReader {
public:
    Rewriter(std::string_view pattern, bool caseless)
        : PatternReader(pattern, caseless ? Caseless : 0U) {}

    TurkicCasePattern Run() {
        result_.pattern.reserve(p_.size());
        pos_ = ReadStartSettings();
        out_.append(p_.substr(0, pos_));
        while (pos_ < p_.size()) {
            const char c = p_[pos_];
            // White space and # comments in extended mode are copied as read, so a letter in a
            // comment is never rewritten.
            if ((options_ & Extended) != 0 && AtExtendedSpace()) {
                out_ += p_[pos_++];
            } else if ((options_ & Extended) != 0 && c == '#') {
                const std::size_t start = pos_;
                SkipComment();
                out_.append(p_.substr(start, pos_ - start));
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
                Close();
            } else if (c == '|') {
                out_ += p_[pos_++];
                Branch();
            } else {
                const std::size_t start = pos_;
                Atom(IcuText::Decode(p_, pos_), start);
            }
        }
        result_.groups = captures_;
        return std::move(result_);
    }

private:
    struct OpenGroup {
        // The options in force before the group opened; an option setting inside a group lasts
        // only to its end, so Close puts these back.
        unsigned outerOptions;
        bool lookbehind = false;
        bool branchReset = false;
        // A branch reset's count of groups before it, and the most its branches reached.
        unsigned resetStart = 0;
        unsigned resetMost = 0;
    };

    // A single character or escape outside a class, source text from start to pos_.
    void Atom(const Escaped& escaped, std::size_t start) {
        // Only a caseless back reference is rewritten; in a case-sensitive part it keeps PCRE2's
        // meaning and is copied like other escapes.
        if (escaped.kind == Escaped::Reference && (options_ & Caseless) != 0) {
            Reference(escaped);
        } else {
            // An escape that is not a single character goes on as InvalidCodePoint rather than as
            // a letter, so its text is copied.
            Atom(escaped.kind == Escaped::Character ? escaped.c : IcuText::InvalidCodePoint, start);
        }
    }

    void Atom(char32_t c, std::size_t start) {
        // For example, a caseless i becomes (?-i:[\x{69}\x{130}]), which matches i and İ but not
        // I. Outside caseless parts every letter is copied.
        const LetterSet pair = (options_ & Caseless) != 0 ? TurkicPair(c) : 0;
        if (pair != 0) {
            out_ += ExactLetters(pair);
        } else {
            out_.append(p_.substr(start, pos_ - start));
        }
    }

    // A caseless back reference: a callout finds where the text equal to the group's capture
    // ends, and the run of characters stops there; possessive, since only one length fits.
    void Reference(const Escaped& reference) {
        // Any enclosing lookbehind counts, however deep, since the run has no fixed length.
        if (std::any_of(open_.begin(), open_.end(),
                        [](const OpenGroup& g) { return g.lookbehind; })) {
            throw NotImplementedException(fmt::format(
                "A back reference in a caseless lookbehind cannot follow Turkic letter case: '{}'.",
                p_));
        }
        using Site = TurkicCasePattern::BackReference;
        Site site{0, 0, reference.group, std::string(reference.name)};
        out_ += fmt::format("(?:(?C{})", Site::StartCallout);
        // start and step are output offsets just after each callout's text, which PCRE2 reports as
        // pattern_position. If out_ held 3 bytes, start is 13 and step 23, so the output must be
        // compiled exactly as built.
        site.start = out_.size();
        out_ += fmt::format("(?:(?C{})", Site::StepCallout);
        site.step = out_.size();
        // (?s:.) lets the run cover a newline in the capture too.
        out_ += "(?s:.))*+)";
        result_.references.push_back(std::move(site));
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
            // In a caseless part each of the four letters is cut out of the quotation. Quoted ai.
            // becomes \Qa\E(?-i:[\x{69}\x{130}])\Q.\E; elsewhere the quotation is copied whole.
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

    void Open(bool lookbehind = false) { open_.push_back({options_, lookbehind}); }

    void Close() {
        if (open_.empty()) {
            return;
        }
        const OpenGroup& group = open_.back();
        options_ = group.outerOptions;
        // In (?|(a)|(b)(c)) the first branch reaches 1 and Branch resets to 0. The second branch
        // reaches 2, so 2 stays counted after the group.
        if (group.branchReset) {
            captures_ = std::max(captures_, group.resetMost);
        }
        open_.pop_back();
    }

    // In a branch reset each branch numbers its groups from the same start.
    void Branch() {
        // Only a | directly inside the reset counts; one in a nested group finds that group on
        // top.
        if (!open_.empty() && open_.back().branchReset) {
            OpenGroup& group = open_.back();
            group.resetMost = std::max(group.resetMost, captures_);
            captures_ = group.resetStart;
        }
    }

    void Group();
    void Callout();
    bool OptionSetting();
    void Class();

    TurkicCasePattern result_;
    std::string& out_ = result_.pattern;
    std::vector<OpenGroup> open_;
};

void Rewriter::Group() {
    const std::size_t start = pos_;
    const char second = At(pos_ + 1);
    const char third = At(pos_ + 2);
    if (second == '*') {
        // An alphabetic assertion such as (*atomic: opens a group; a verb does not.
        std::size_t end = pos_ + 2;
        // A verb such as (*FAIL) has no lower-case letters, so the scan stops at once and the verb
        // is copied through its ) as written.
        while ((At(end) >= 'a' && At(end) <= 'z') || At(end) == '_') {
            ++end;
        }
        if (end > pos_ + 2 && At(end) == ':') {
            pos_ = end + 1;
            Open(IsLookbehindName(p_.substr(start + 2, end - start - 2)));
        } else {
            SkipThrough(')');
        }
    } else if (second != '?') {
        pos_ += 1;
        // When NoAutoCapture is set, a bare ( opens a group that does not capture and is not
        // counted.
        captures_ += (options_ & NoAutoCapture) == 0 ? 1 : 0;
        Open();
    } else if (third == ':' || third == '>' || third == '=' || third == '!' || third == '*') {
        pos_ += 3;
        Open();
    } else if (third == '|') {
        pos_ += 3;
        Open();
        open_.back().branchReset = true;
        open_.back().resetStart = captures_;
        open_.back().resetMost = captures_;
    } else if (third == '<' &&
               (At(pos_ + 3) == '=' || At(pos_ + 3) == '!' || At(pos_ + 3) == '*')) {
        pos_ += 4;
        Open(true);
    } else if (third == '<' || third == '\'' || (third == 'P' && At(pos_ + 3) == '<')) {
        pos_ += third == 'P' ? 4 : 3;
        SkipThrough(third == '\'' ? '\'' : '>');
        ++captures_;
        Open();
    } else if (third == 'P' && At(pos_ + 3) == '=') {
        pos_ += 4;
        const std::size_t nameStart = pos_;
        SkipThrough(')');
        if ((options_ & Caseless) != 0) {
            // The name runs up to the ) that SkipThrough passed. In a caseless part the reference
            // replaces the source text, hence the return; in a case-sensitive one it is copied
            // below.
            Reference(Escaped::ToName(p_.substr(nameStart, pos_ - 1 - nameStart)));
            return;
        }
    } else if (third == 'C') {
        Callout();
    } else if (third == '(') {
        // A condition; an assertion or a callout as condition is read as a group of its own.
        Open();
        pos_ += 2;
        // An assertion or callout condition leaves pos_ on its own (, so the main loop reads it as
        // a group; any other condition is copied through its ).
        if (At(pos_ + 1) != '?' && At(pos_ + 1) != '*') {
            SkipThrough(')');
        }
    } else if (third == '#' || third == 'R' || third == '&' || third == '+' || third == '-' ||
               (third >= '0' && third <= '9') || (third == 'P' && At(pos_ + 3) == '>')) {
        // (?- may set options or call a group: (?-i) is an option setting, while in (?-1)
        // OptionSetting stops at the 1 and returns false.
        if (third != '-' || !OptionSetting()) {
            SkipThrough(')');  // a comment, a recursion or a call
        }
    } else if (!OptionSetting()) {
        throw NotImplementedException(fmt::format(
            "Turkic letter case cannot read the group at offset {} of '{}'.", start, p_));
    }
    // Every group opening except a caseless (?P=name) is copied as written.
    out_.append(p_.substr(start, pos_ - start));
}

// (?C), (?Cn) or (?C with a delimited text, whose closing delimiter doubles to stand for itself.
void Rewriter::Callout() {
    pos_ += 3;
    const char open = At(pos_);
    if (open != ')' && (open < '0' || open > '9')) {
        // A { delimiter closes with }, any other with itself. For example, (?C'it''s') steps over
        // the doubled quote and stops at the last one before ).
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

// (?imnsx-imnsx) and (?imnsx-imnsx: with their effect on the options; false when the group at
// pos_ is none of them.
bool Rewriter::OptionSetting() {
    std::size_t end = pos_ + 2;
    unsigned options = options_;
    bool unset = false;
    for (; end < p_.size(); ++end) {
        const char c = p_[end];
        // (?^) clears i, n, x and xx; ^ counts only right after (?.
        if (c == '^' && end == pos_ + 2) {
            options &= ~(Caseless | Extended | ExtendedMore | NoAutoCapture);
        } else if (c == '-' && !unset) {
            unset = true;
        } else if (c == 'i' || c == 'n' || c == 'x') {
            unsigned bit = c == 'i' ? Caseless : c == 'n' ? NoAutoCapture : Extended;
            // xx sets ExtendedMore as well, while -x clears both.
            if (c == 'x' && (unset || At(end + 1) == 'x')) {
                bit = Extended | ExtendedMore;
                end += unset ? 0 : 1;
            }
            options = unset ? options & ~bit : options | bit;
        } else if (c != 'm' && c != 's' && c != 'J' && c != 'U') {
            break;
        }
    }
    // Reading stopped at a character no option setting has, such as the 1 of (?-1); pos_ and
    // options_ stay unchanged.
    if (At(end) != ')' && At(end) != ':') {
        return false;
    }
    pos_ = end + 1;
    if (p_[end] == ':') {
        // Open runs before options_ changes, so Close restores the options from outside a (?i:
        // group. Without a colon, the change lasts to the end of the enclosing group.
        Open();
    }
    options_ = options;
    return true;
}

void Rewriter::Class() {
    const std::size_t start = pos_;
    // These are word-boundary assertions, not classes, and are copied as they are.
    if (p_.substr(pos_, 7) == "[[:<:]]" || p_.substr(pos_, 7) == "[[:>:]]") {
        pos_ += 7;
        out_.append(p_.substr(start, 7));
        return;
    }
    const bool negated = OpenClass();
    // Which pairs the class's characters and ranges name, and its other members.
    LetterSet named = 0;
    std::string others;
    bool first = true;
    // A ] right after the opening bracket is a member, and so is one inside \Q...\E.
    while (pos_ < p_.size() && (first || inQuote_ || p_[pos_] != ']')) {
        const std::size_t memberStart = pos_;
        const Member member = ReadMember();
        first = false;
        if (member.kind == Member::Other) {
            others.append(p_.substr(memberStart, pos_ - memberStart));
        }
        if (member.kind != Member::Character) {
            continue;
        }
        char32_t last = member.c;
        const std::size_t afterMember = pos_;
        const bool quotedAfterMember = inQuote_;
        const Member hyphen = NextMember();
        const Member end = hyphen.hyphen ? NextMember() : Member{};
        if (end.kind == Member::Character) {
            last = end.c;
        } else {
            // No range: a hyphen before the end of the class stands for itself.
            pos_ = afterMember;
            inQuote_ = quotedAfterMember;
        }
        for (const char32_t letter : TurkicLetters) {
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
    const bool extendedMore = (options_ & ExtendedMore) != 0;
    LetterSet turkic = named;
    if (!others.empty()) {
        // Members other than characters are probed together as one class under PCRE2's own
        // caseless rules.
        turkic |= ClassMatches("[" + others + "]", extendedMore);
    }
    if (negated) {
        turkic = ~turkic & AllLetters;
    }
    // The class is kept when PCRE2's own caseless matching already gives the Turkic set. [i] names
    // i and İ while PCRE2 pairs i with I, so it is rewritten.
    if (turkic == ClassMatches(classText, extendedMore)) {
        out_ += classText;
        return;
    }
    // The four letters are excluded from the class and offered exactly. Caseless [^i] becomes (?:
    // NotALetter [^i] | (?-i:[\x{49}\x{131}]) ).
    out_ += "(?:";
    out_ += NotALetter;
    out_ += classText;
    if (turkic != 0) {
        out_ += '|';
        out_ += ExactLetters(turkic);
    }
    out_ += ')';
}

}  // namespace

TurkicCasePattern TurkicCasePattern::Rewrite(std::string_view pattern, bool caseless) {
    return Rewriter(pattern, caseless).Run();
}

}  // namespace Runtime
