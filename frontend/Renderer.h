// Draws a page as plain text lines, and lists its controls, for the terminal and for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/kit/Element.h"

namespace Frontend {

// The page as lines: "== <PageClass> ==", then one line per visible control in tree order,
// "<Kind> <target>: <value>" ("<Kind>: <value>" when the control has no target), with a list
// view's rows indented under it. All shown text is escaped for the terminal.
std::vector<std::string> RenderPage(const Kit::Element& page);

// The addressable controls of the page, one a line: "<target>\t<Kind>\t<value>".
std::vector<std::string> ListControls(const Kit::Element& page);

}  // namespace Frontend
