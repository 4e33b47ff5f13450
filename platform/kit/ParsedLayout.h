#pragma once
// A layout's text parsed into an XML document, and the places in it: every name and value in the
// document is a view into the document's own copy of the text, which tells where it stands in the
// original for an error's line and column. Read-only once made, so one can serve many loads.

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/kit/LayoutLoadException.h"

namespace Kit {

class ParsedLayout {
public:
    // text must outlive the parsed layout; resourceName names it in errors. Throws
    // LayoutLoadException at the place of the first syntax error.
    ParsedLayout(std::string_view text, std::string_view resourceName);
    ParsedLayout(const ParsedLayout&) = delete;
    ParsedLayout& operator=(const ParsedLayout&) = delete;

    pugi::xml_node Root() const { return document_.document_element(); }
    // True when place is a name or value of the document.
    bool Contains(std::string_view place) const;
    // The failure at place, with its line and column when the document contains it.
    LayoutLoadException Error(LayoutError error, std::string_view place,
                              std::string description) const;

private:
    std::string_view text_;
    std::string resourceName_;
    std::string buffer_;  // parsed in place
    pugi::xml_document document_;
};

}  // namespace Kit
