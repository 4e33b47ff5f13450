/*
 * Parses one line of a script or of the terminal into a Command. ParseCommand strips the line
 * ending, takes the first word as the command name, looks it up in the Commands table and then
 * reads that command's arguments with the Require and Parse helpers. Every failure is thrown as a
 * CommandError that ends with the command's usage. The same table feeds CommandNames, NamesControl
 * and the completion code, so a command added to the table appears in all of them.
 */
#include "frontend/Command.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Frontend {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits off the first blank-separated word; rest keeps what follows the single blank after it.
std::string_view NextWord(std::string_view& rest) {
    rest = TrimLeft(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) {
        ++end;
    }
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    return word;
}

// The remaining words up to a word that starts a trailing comment.
std::string_view NextArgument(std::string_view& rest) {
    std::string_view word = NextWord(rest);
    // A word starting with '#' ends the line. Clearing rest makes every later argument read as
    // missing.
    if (!word.empty() && word.front() == '#') {
        rest = {};
        return {};
    }
    return word;
}

struct Syntax {
    std::string_view Name;
    CommandKind Kind;
    std::string_view Usage;
};

// The order here is the order of CommandNames and of the error message for an unknown command.
// Usage appears in error messages and, through its " TARGET" prefix, decides what NamesControl
// reports.
constexpr std::array<Syntax, 11> Commands{{
    {"show", CommandKind::Show, "show"},
    {"stack", CommandKind::Stack, "stack"},
    {"controls", CommandKind::Controls, "controls"},
    {"tap", CommandKind::Tap, "tap TARGET"},
    {"type", CommandKind::Type, "type TARGET TEXT"},
    {"set", CommandKind::Set, "set TARGET [TEXT]"},
    {"pick", CommandKind::Pick, "pick TARGET INDEX"},
    {"date", CommandKind::Date, "date TARGET YYYY-MM-DD"},
    {"wait", CommandKind::Wait, "wait SECONDS"},
    {"waitfor", CommandKind::WaitFor, "waitfor PAGECLASS [SECONDS]"},
    {"quit", CommandKind::Quit, "quit"},
}};

[[noreturn]] void Fail(const Syntax& syntax, std::string_view what) {
    // For example: "pick: missing INDEX (usage: pick TARGET INDEX)".
    throw CommandError(fmt::format("{}: {} (usage: {})", syntax.Name, what, syntax.Usage));
}

std::string RequireWord(std::string_view& rest, const Syntax& syntax, std::string_view what) {
    const std::string_view word = NextArgument(rest);
    if (word.empty()) {
        Fail(syntax, fmt::format("missing {}", what));
    }
    return std::string(word);
}

void RequireEnd(std::string_view rest, const Syntax& syntax) {
    const std::string_view extra = NextArgument(rest);
    // The check looks at one more argument only, and a trailing comment counts as the end.
    if (!extra.empty()) {
        Fail(syntax, fmt::format("unexpected argument '{}'", extra));
    }
}

double ParseSeconds(std::string_view text, const Syntax& syntax) {
    double seconds = 0;
    // The whole text must be consumed and the value must be finite. "2s" and "inf" are rejected,
    // while "1.5" and "1e3" pass.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
        Fail(syntax, fmt::format("'{}' is not a number of seconds", text));
    }
    // The range 0 to MaxWaitSeconds is inclusive. "-0" passes because it does not compare below
    // zero.
    if (seconds < 0 || seconds > MaxWaitSeconds) {
        Fail(syntax, fmt::format("{} seconds is outside 0 to {}", text, MaxWaitSeconds));
    }
    return seconds;
}

int ParseIndex(std::string_view text, const Syntax& syntax) {
    int index = 0;
    // std::from_chars takes no leading '+', so "+1" fails while "-1" parses as -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail(syntax, fmt::format("'{}' is not a whole number", text));
    }
    return index;
}

// Digits only, exactly as many as asked for.
bool ParseDigits(std::string_view text, int& value) {
    // This only checks that every character is a digit and that there is at least one. The length
    // is fixed by the substr calls in ParseDate.
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return !text.empty();
}

Runtime::DateTime ParseDate(std::string_view text, const Syntax& syntax) {
    int year = 0;
    int month = 0;
    int day = 0;
    // Length and dash positions are checked first, so the substrings are always 4, 2 and 2 digits
    // long.
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        ParseDigits(text.substr(0, 4), year) &&
                        ParseDigits(text.substr(5, 2), month) &&
                        ParseDigits(text.substr(8, 2), day);
    if (!shaped) {
        Fail(syntax, fmt::format("'{}' is not a date of the form YYYY-MM-DD", text));
    }
    // A well-shaped text can still fail here: month 13, or a day past the month's length as
    // DaysInMonth gives it for that year.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > Runtime::DateTime::DaysInMonth(year, month)) {
        Fail(syntax, fmt::format("{} is not a date of the calendar", text));
    }
    return Runtime::DateTime(year, month, day);
}

// A target that is the rest of the line up to a trailing comment (a '#' after a blank), so that
// a button's text may contain blanks; in double quotes it may contain anything but a quote.
std::string RestAsTarget(std::string_view rest, const Syntax& syntax) {
    rest = TrimLeft(rest);
    std::string_view target;
    // A line that goes straight into a comment has no target at all.
    if (!rest.empty() && rest.front() == '#') {
        Fail(syntax, "missing TARGET");
    }
    if (!rest.empty() && rest.front() == '"') {
        // Inside quotes nothing is special, '#' included. After the closing quote only a comment
        // may follow.
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            Fail(syntax, "missing closing '\"'");
        }
        target = rest.substr(1, close - 1);
        RequireEnd(rest.substr(close + 1), syntax);
    } else {
        std::size_t end = rest.size();
        // The loop starts at 1 because a leading '#' has already failed. A '#' counts only after a
        // blank, so "C#" and "Save#2" stay whole targets.
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (rest[i] == '#' && IsBlank(rest[i - 1])) {
                end = i;
                break;
            }
        }
        target = Trim(rest.substr(0, end));
    }
    if (target.empty()) {
        Fail(syntax, "missing TARGET");
    }
    return std::string(target);
}

}  // namespace

std::vector<std::string_view> CommandNames() {
    std::vector<std::string_view> names;
    for (const Syntax& syntax : Commands) {
        names.push_back(syntax.Name);
    }
    return names;
}

bool NamesControl(std::string_view name) {
    for (const Syntax& syntax : Commands) {
        if (syntax.Name == name) {
            // Of the names in the table, only tap, type, set, pick and date have a usage that
            // continues with " TARGET". Waitfor's PAGECLASS and any unknown name give false.
            return syntax.Usage.substr(syntax.Name.size()).starts_with(" TARGET");
        }
    }
    return false;
}

std::optional<Command> ParseCommand(std::string_view line) {
    // Both "\n" and "\r\n" endings are dropped, so a script with either line ending parses the
    // same.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    std::string_view rest = line;
    const std::string_view name = NextArgument(rest);
    if (name.empty()) {
        return std::nullopt;
    }
    const Syntax* syntax = nullptr;
    // Command names are unique, so the loop finds at most one match.
    for (const Syntax& candidate : Commands) {
        if (candidate.Name == name) {
            syntax = &candidate;
        }
    }
    if (syntax == nullptr) {
        throw CommandError(fmt::format("unknown command '{}' (commands: {})", name,
                                       fmt::join(CommandNames(), ", ")));
    }
    Command command;
    command.Kind = syntax->Kind;
    switch (syntax->Kind) {
        case CommandKind::Show:
        case CommandKind::Stack:
        case CommandKind::Controls:
        case CommandKind::Quit:
            RequireEnd(rest, *syntax);
            break;
        case CommandKind::Tap:
            command.Target = RestAsTarget(rest, *syntax);
            break;
        case CommandKind::Type:
        case CommandKind::Set:
            command.Target = RequireWord(rest, *syntax, "TARGET");
            // For type, TEXT must be present; for set it may be empty, which clears the entry.
            if (syntax->Kind == CommandKind::Type && rest.empty()) {
                Fail(*syntax, "missing TEXT");
            }
            // TEXT is the rest taken verbatim: further blanks and '#' are kept. "type name  hi"
            // gives the text " hi".
            command.Text = std::string(rest);
            break;
        case CommandKind::Pick:
            command.Target = RequireWord(rest, *syntax, "TARGET");
            // For example, "pick list -1" gives Index -1, and "pick list" fails with "missing
            // INDEX".
            command.Index = ParseIndex(RequireWord(rest, *syntax, "INDEX"), *syntax);
            RequireEnd(rest, *syntax);
            break;
        case CommandKind::Date:
            command.Target = RequireWord(rest, *syntax, "TARGET");
            command.Date = ParseDate(RequireWord(rest, *syntax, "date"), *syntax);
            RequireEnd(rest, *syntax);
            break;
        case CommandKind::Wait:
            command.Seconds = ParseSeconds(RequireWord(rest, *syntax, "SECONDS"), *syntax);
            RequireEnd(rest, *syntax);
            break;
        case CommandKind::WaitFor: {
            command.Target = RequireWord(rest, *syntax, "PAGECLASS");
            // The time is optional. A missing time, or a trailing comment in its place, gives
            // DefaultWaitForSeconds.
            const std::string_view seconds = NextArgument(rest);
            command.Seconds =
                seconds.empty() ? DefaultWaitForSeconds : ParseSeconds(seconds, *syntax);
            RequireEnd(rest, *syntax);
            break;
        }
    }
    return command;
}

std::string_view CommandSummary() {
    // The limits written here repeat DefaultWaitForSeconds and MaxWaitSeconds as literal text.
    return "Commands, one a line ('#' at the start or after a blank begins a comment, but not in "
           "TEXT):\n"
           "  show                         draw the page on top\n"
           "  stack                        the page classes on the stack, bottom first\n"
           "  controls                     the page's controls: target, kind, value\n"
           "  tap TARGET                   tap a button, switch or tappable view\n"
           "  type TARGET TEXT             type TEXT into an entry, one character at a time\n"
           "  set TARGET [TEXT]            set an entry's text in one change\n"
           "  pick TARGET INDEX            choose a picker's item (-1: none)\n"
           "  date TARGET YYYY-MM-DD       choose a date picker's date\n"
           "  wait SECONDS                 let time pass (at most 86400 s)\n"
           "  waitfor PAGECLASS [SECONDS]  wait until that page is on top (default 30 s, at most "
           "86400 s)\n"
           "  quit                         end the program\n"
           "TARGET is a control's name, its automation id, or a button's exact text.\n";
}

}  // namespace Frontend
