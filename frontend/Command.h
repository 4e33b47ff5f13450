// One driver command, parsed from a line of a script or of the terminal.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/TerminalText.h"
#include "platform/runtime/DateTime.h"

namespace Frontend {

enum class CommandKind { Show, Stack, Controls, Tap, Type, Set, Pick, Date, Wait, WaitFor, Quit };

struct Command {
    CommandKind Kind = CommandKind::Show;
    std::string Target;      // tap, type, set, pick, date: the control; waitfor: the page class
    std::string Text;        // type, set
    int Index = 0;           // pick
    Runtime::DateTime Date;  // date
    double Seconds = 0;      // wait, waitfor
};

// A command that cannot run: malformed, unknown, or aimed at the wrong control. The message is
// one line meant for the person at the terminal, its controls escaped: a quoted command that
// holds a NUL is quoted whole, since what() ends at the first NUL.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(std::string_view message) : std::runtime_error(EscapeControls(message)) {}
};

// How long waitfor waits when the line names no time.
inline constexpr double DefaultWaitForSeconds = 30;
// The longest wait a command may ask for: a day.
inline constexpr double MaxWaitSeconds = 86400;

// Parses one line. A blank line or one whose first non-blank character is '#' gives nullopt.
// Throws CommandError for an unknown command or a missing, extra or malformed argument.
std::optional<Command> ParseCommand(std::string_view line);

// The command names, in the order --help lists them.
std::vector<std::string_view> CommandNames();
// Whether the command's first argument is a control of the page on top (its TARGET).
bool NamesControl(std::string_view name);

// The commands with their arguments, one a line, for --help.
std::string_view CommandSummary();

}  // namespace Frontend
