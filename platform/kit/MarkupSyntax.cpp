#include "platform/kit/MarkupSyntax.h"

#include <array>

#include "platform/kit/LayoutText.h"

namespace Kit {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Quotes, braces and commas: the only characters the scans below stop at. Looking them up in a
// table lets the scans skip plain text quickly.
constexpr std::array<bool, 256> SpecialChars = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'\'', '"', '{', '}', ','}) {
        table[c] = true;
    }
    return table;
}();

bool IsSpecial(char c) {
    return SpecialChars[static_cast<unsigned char>(c)];
}

}  // namespace

bool MarkupSyntax::Fail(std::string_view at, const char* error) {
    errorAt_ = at;
    error_ = error;
    return false;
}

// Extensions of the layout language itself keep their x: prefix; other prefixes only say where
// a class comes from.
std::string_view MarkupSyntax::KindOf(std::string_view name) {
    return name.starts_with("x:") ? name : LayoutText::LocalName(name);
}

void MarkupSyntax::SetName(std::string_view name) {
    name_ = name;
    kind_ = KindOf(name);
}

bool MarkupSyntax::Add(std::string_view name, std::string_view value) {
    if (count_ == MaxArguments) {
        return false;
    }
    arguments_[count_++] = {name, value};
    return true;
}

bool MarkupSyntax::Parse(std::string_view text) {
    count_ = 0;
    // One pass finds the closing brace and the commas between arguments; one more than the
    // arguments can hold is enough to tell that there are too many.
    std::array<std::size_t, MaxArguments + 1> commas{};
    std::size_t commaCount = 0;
    std::size_t length = 0;
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < text.size() && length == 0; ++i) {
        const char c = text[i];
        if (!IsSpecial(c)) {
            continue;
        }
        if (quote != 0) {
            quote = c == quote ? '\0' : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            length = --depth == 0 ? i + 1 : 0;
        } else if (c == ',' && depth == 1 && commaCount < commas.size()) {
            commas[commaCount++] = i;
        }
    }
    if (length == 0) {
        return Fail(text, "markup extension is not closed with '}'");
    }
    if (!Trim(text.substr(length)).empty()) {
        return Fail(text.substr(length), "text after the markup extension's closing '}'");
    }
    const std::size_t end = length - 1;  // the closing brace
    std::size_t start = 1;
    while (start < end && !IsSpace(text[start]) && text[start] != ',') {
        ++start;
    }
    SetName(text.substr(1, start - 1));
    if (name_.empty()) {
        return Fail(text, "markup extension without a name");
    }
    if (Trim(text.substr(start, end - start)).empty()) {
        return true;
    }
    // Each argument runs to the next comma outside braces and quotes; a comma right after the
    // name only opens the first.
    std::size_t next = 0;
    if (next < commaCount && commas[next] == start) {
        ++next;
    }
    for (;;) {
        const std::size_t stop = next < commaCount ? commas[next] : end;
        std::string_view argument = text.substr(start, stop - start);
        if (!argument.empty() && argument.front() == ',') {
            argument.remove_prefix(1);
        }
        argument = Trim(argument);
        std::string_view name;
        if (argument.empty() || argument.front() != '{') {
            if (const std::size_t eq = argument.find('='); eq != std::string_view::npos) {
                name = Trim(argument.substr(0, eq));
                argument = Trim(argument.substr(eq + 1));
                if (name.empty()) {
                    return Fail(argument, "argument without a name before '='");
                }
            }
        }
        if (argument.size() >= 2 && (argument.front() == '\'' || argument.front() == '"') &&
            argument.back() == argument.front()) {
            argument = argument.substr(1, argument.size() - 2);
        }
        if (!Add(name, argument)) {
            return Fail(argument, "too many markup extension arguments");
        }
        if (stop == end) {
            return true;
        }
        start = stop;
        ++next;
    }
}

std::string_view MarkupSyntax::Find(std::string_view name, std::size_t position,
                                    bool& found) const {
    std::size_t positional = 0;
    const MarkupArgument* atPosition = nullptr;
    for (std::size_t i = 0; i < count_; ++i) {
        const MarkupArgument& argument = arguments_[i];
        if (argument.Name == name) {
            found = true;
            return argument.Value;
        }
        if (argument.Name.empty() && positional++ == position) {
            atPosition = &argument;
        }
    }
    found = atPosition != nullptr;
    return found ? atPosition->Value : std::string_view();
}

}  // namespace Kit
