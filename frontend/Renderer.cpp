/*
 * Turns ShownControls into text. RenderPage writes a heading, then one line per visible control
 * followed by that control's detail lines. ListControls keeps only controls with a target and
 * separates the fields with tabs. The page class and targets pass through EscapeControls here;
 * ValueText and DetailLines are appended as returned.
 */
#include "frontend/Renderer.h"

#include <fmt/format.h>

#include "frontend/ControlText.h"
#include "frontend/PageTree.h"
#include "frontend/TerminalText.h"

namespace Frontend {

std::vector<std::string> RenderPage(const Kit::Element& page) {
    std::vector<std::string> lines{fmt::format("== {} ==", EscapeControls(ClassNameOf(page)))};
    for (const ShownControl& control : ShownControls(page)) {
        std::string line = ClassNameOf(*control.View);
        // A control without a target prints as "<Kind>: <value>". An empty value drops the ": " as
        // well, leaving only the kind.
        if (!control.Target.empty()) {
            line.append(" ").append(EscapeControls(control.Target));
        }
        if (std::string value = ValueText(*control.View); !value.empty()) {
            line.append(": ").append(value);
        }
        lines.push_back(std::move(line));
        for (std::string& detail : DetailLines(*control.View)) {
            lines.push_back(std::move(detail));
        }
    }
    return lines;
}

std::vector<std::string> ListControls(const Kit::Element& page) {
    std::vector<std::string> lines;
    for (const ShownControl& control : ShownControls(page)) {
        // Controls with an empty target are omitted, since no command could name them.
        if (!control.Target.empty()) {
            lines.push_back(fmt::format("{}\t{}\t{}", EscapeControls(control.Target),
                                        ClassNameOf(*control.View), ValueText(*control.View)));
        }
    }
    return lines;
}

}  // namespace Frontend
