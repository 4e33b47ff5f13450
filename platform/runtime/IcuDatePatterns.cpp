/*
 * Converts ICU date and time patterns into the platform's custom pattern letters and reads
 * separators out of patterns. Every function copies quoted literals through unchanged.
 * NormalizeDate maps each run of one field letter to its nearest platform field and throws for
 * fields that have no equivalent. ConvertTime keeps only the time letters, the separators, spaces
 * and one AM/PM designator.
 */
#include "platform/runtime/IcuDatePatterns.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/runtime/Exceptions.h"

namespace Runtime::IcuDatePatterns {
namespace {

// Counts the copies of text[index] from index onward, for example 4 for "yyyy-MM" at 0.
std::size_t RunLength(std::string_view text, std::size_t index) {
    std::size_t end = index;
    while (end < text.size() && text[end] == text[index]) {
        ++end;
    }
    return end - index;
}

// Copies a quoted literal starting at text[index] (the opening quote), closing quote included.
void CopyQuoted(std::string_view text, std::size_t& index, std::string& out) {
    // The opening quote is copied first, so the next quote ends the literal. If there is no
    // closing quote, the rest of text is copied.
    out += text[index++];
    while (index < text.size()) {
        const char current = text[index++];
        out += current;
        if (current == '\'') {
            break;
        }
    }
}

bool IsAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// An escaped quote or backslash is skipped, so it does not toggle quoting. Returns npos when no
// field is found.
std::size_t IndexOfField(std::string_view pattern, std::size_t start, std::string_view letters) {
    bool inQuote = false;
    for (std::size_t i = start; i < pattern.size(); ++i) {
        if (!inQuote && letters.find(pattern[i]) != std::string_view::npos) {
            return i;
        }
        if (pattern[i] == '\\' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '\'' || pattern[i + 1] == '\\')) {
            ++i;
        } else if (pattern[i] == '\'') {
            inQuote = !inQuote;
        }
    }
    return std::string_view::npos;
}

// Drops every quote and takes the character after a backslash literally, so "'de' " gives "de ".
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            continue;
        }
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[++i];
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string NormalizeDate(std::string_view icuPattern) {
    std::string out;
    std::size_t i = 0;
    while (i < icuPattern.size()) {
        const char ch = icuPattern[i];
        if (ch == '\'') {
            CopyQuoted(icuPattern, i, out);
            continue;
        }
        const std::size_t run = RunLength(icuPattern, i);
        switch (ch) {
            case 'E':
            case 'e':
            case 'c':
                // Five or six letters are the narrowest names: the nearest is the abbreviation.
                out.append(run == 4 ? 4 : 3, 'd');
                break;
            case 'L':
            case 'M':
                // A run of five or more, which is a narrow name, becomes MMM; runs of one to four
                // keep their length.
                out.append(run > 4 ? 3 : run, 'M');
                break;
            case 'G':
                out += 'g';
                break;
            case 'y':
                // A lone y, which is the full year in ICU, becomes yyyy; other lengths are copied
                // unchanged.
                out.append(run == 1 ? 4 : run, 'y');
                break;
            default:
                // Any other letter is a field (a quarter, a week, a cyclic year...) that would
                // otherwise reach the screen as a letter.
                if (IsAsciiLetter(ch) &&
                    std::string_view("dHhms").find(ch) == std::string_view::npos) {
                    throw ArgumentException(fmt::format(
                        "The ICU date field '{}' in '{}' has no equivalent in the platform's "
                        "patterns.",
                        ch, icuPattern));
                }
                out.append(run, ch);
                break;
        }
        // The whole run is consumed at once, so EEEE is mapped as one field.
        i += run;
    }
    return out;
}

std::string WidenShortYear(std::string_view pattern) {
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] != 'y') {
        if (pattern[i] == '\'') {
            const std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return std::string(pattern);
            }
            i = close;
        }
        ++i;
    }
    if (i < pattern.size() && RunLength(pattern, i) == 2) {
        std::string out(pattern);
        out.insert(i, "yy");
        return out;
    }
    return std::string(pattern);
}

std::string ConvertTime(std::string_view icuPattern) {
    std::string out;
    bool amPmAdded = false;
    // Any character not handled below is dropped, so "h:mm a" gives "h:mm tt".
    for (std::size_t i = 0; i < icuPattern.size(); ++i) {
        const char ch = icuPattern[i];
        if (ch == '\'') {
            CopyQuoted(icuPattern, i, out);
            // CopyQuoted leaves i after the closing quote; stepping back offsets the loop's ++i.
            --i;
        } else if (ch == ':' || ch == '.' || ch == 'H' || ch == 'h' || ch == 'm' || ch == 's') {
            out += ch;
        } else if (ch == ' ') {
            out += ' ';
        } else if (icuPattern.substr(i, 2) == "\u00A0") {
            out += ' ';
            i += 1;
        } else if (icuPattern.substr(i, 3) == "\u202F") {
            out += ' ';
            i += 2;
        } else if (ch == 'a' && !amPmAdded) {
            amPmAdded = true;
            out += "tt";
        }
    }
    return out;
}

// Returns the literal text between the first two fields made of fieldLetters, or empty when there
// are fewer than two. For example, "dd.MM.yyyy" with "dMy" gives ".".
std::string Separator(std::string_view pattern, std::string_view fieldLetters) {
    std::size_t index = IndexOfField(pattern, 0, fieldLetters);
    if (index == std::string_view::npos) {
        return {};
    }
    index += RunLength(pattern, index);
    const std::size_t end = IndexOfField(pattern, index, fieldLetters);
    if (end == std::string_view::npos) {
        return {};
    }
    return Unescape(pattern.substr(index, end - index));
}

}  // namespace Runtime::IcuDatePatterns
