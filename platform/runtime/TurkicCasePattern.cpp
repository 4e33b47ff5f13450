#include "platform/runtime/TurkicCasePattern.h"

#include <algorithm>
#include <utility>
#include <vector>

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

class Rewriter : Detail::PatternReader {
public:
    Rewriter(std::string_view pattern, bool caseless)
        : PatternReader(pattern, caseless ? Caseless : 0U) {}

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
    void CopyThrough(char last) {
        const std::size_t end = p_.find(last, pos_);
        const std::size_t stop = end == std::string_view::npos ? p_.size() : end + 1;
        out_.append(p_.substr(pos_, stop - pos_));
        pos_ = stop;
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
            turkic |= ClassMatches("[" + others + "]", extendedMore);
        }
        if (negated) {
            turkic = ~turkic & AllLetters;
        }
        if (turkic == ClassMatches(classText, extendedMore)) {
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

    std::string out_;
    // The options outside each open group.
    std::vector<unsigned> saved_;
};

}  // namespace

std::string TurkicCasePattern::Rewrite(std::string_view pattern, bool caseless) {
    return Rewriter(pattern, caseless).Run();
}

}  // namespace Runtime
