/*
 * Reads the program's options with CLI11 and turns them into a ParsedCommandLine. Help and version
 * print to out and set exit status 0. Parse errors print to err and set status 2. Otherwise Run
 * holds the script and the clock choice with ExitStatus left empty.
 */
#include "frontend/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "frontend/Command.h"
#include "frontend/TerminalText.h"

namespace Frontend {

std::string VersionText() {
    return fmt::format("tallowbrook {}", TB_VERSION);
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
    ParsedCommandLine parsed;
    CLI::App app(
        "Tallowbrook: walks the app's pages in the terminal.\n"
        "Without --script, commands come from the terminal, or from standard input when it "
        "is not a terminal.",
        "tallowbrook");
    // Defaults hold when the option is absent, and IsMember limits --clock to the two accepted
    // words.
    std::string clock = "real";
    std::string script;
    app.add_option("--script", script, "Run the commands in FILE ('-': standard input), then exit")
        ->option_text("FILE|-");
    app.add_option("--clock", clock,
                   "real: time passes as it does; virtual: time passes only through wait and "
                   "waitfor (default: real)")
        ->check(CLI::IsMember({"real", "virtual"}))
        ->option_text("real|virtual");
    app.set_version_flag("--version", VersionText(), "Print the version and exit");
    // The command summary is printed below the options in --help.
    app.footer(std::string(CommandSummary()));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        parsed.ExitStatus = 0;
        return parsed;
    } catch (const CLI::CallForVersion&) {
        // The same VersionText goes to set_version_flag, so both paths print one text.
        out << VersionText() << '\n';
        parsed.ExitStatus = 0;
        return parsed;
    } catch (const CLI::ParseError& error) {
        // The message repeats arguments as given: their controls are escaped like any other.
        err << "tallowbrook: " << EscapeControls(error.what())
            << "\nRun 'tallowbrook --help' for the options.\n";
        parsed.ExitStatus = 2;
        return parsed;
    }
    // An empty --script value is treated as no script, and commands then come from the terminal or
    // standard input.
    if (!script.empty()) {
        parsed.Run.Script = script;
    }
    parsed.Run.Clock = clock == "virtual" ? ClockKind::Virtual : ClockKind::Real;
    return parsed;
}

}  // namespace Frontend
