#pragma once
// The one failure of a layout load: what went wrong, in which resource, at which line and column.

#include <string>
#include <string_view>

#include "platform/runtime/Exceptions.h"

namespace Kit {

enum class LayoutError {
    MissingLayout,       // no resource of the layout's name
    XmlSyntax,           // the text is not well-formed XML
    UnknownClass,        // a tag or markup extension names no registered class
    UnknownProperty,     // an attribute or property element names no member of the class
    BadValue,            // a value that does not convert, or that the member refuses
    BadStructure,        // a misplaced element, wrong root, duplicate name or key
    UnknownHandler,      // an event names no handler of the owner
    UnknownResourceKey,  // {StaticResource} of a key that no dictionary in reach holds
    UnknownReference,    // {x:Reference} of a name that the layout does not register
};

class LayoutLoadException : public Runtime::Exception {
public:
    // line and column count from 1; 0 when the failure has no place in the text.
    LayoutLoadException(LayoutError error, std::string resourceName, int line, int column,
                        std::string description);

    std::string_view TypeName() const override { return "Kit.LayoutLoadException"; }
    LayoutError Error() const { return error_; }
    const std::string& ResourceName() const { return resourceName_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& Description() const { return description_; }

private:
    LayoutError error_;
    std::string resourceName_;
    int line_;
    int column_;
    std::string description_;
};

}  // namespace Kit
