#include "platform/kit/MarkupSyntax.h"

#include <array>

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

// The length of the balanced "{...}" at the start of text; 0 when it is not closed.
std::size_t BracedLength(std::string_view text) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsSpecial(c)) {
            continue;
        }
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

bool MarkupSyntax::Fail(std::string_view at, const char* error) {
    errorAt_ = at;
    error_ = error;
    return false;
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
    const std::size_t length = BracedLength(text);
    if (length == 0) {
        return Fail(text, "markup extension is not closed with '}'");
    }
    if (!Trim(text.substr(length)).empty()) {
        return Fail(text.substr(length), "text after the markup extension's closing '}'");
    }
    std::string_view rest = text.substr(1, length - 2);
    std::size_t nameEnd = 0;
    while (nameEnd < rest.size() && !IsSpace(rest[nameEnd]) && rest[nameEnd] != ',') {
        ++nameEnd;
    }
    name_ = rest.substr(0, nameEnd);
    if (name_.empty()) {
        return Fail(text, "markup extension without a name");
    }
    rest.remove_prefix(nameEnd);
    while (!Trim(rest).empty()) {
        // Each argument runs to the next comma outside braces and quotes.
        std::size_t end = 0;
        char quote = 0;
        int depth = 0;
        for (; end < rest.size(); ++end) {
            const char c = rest[end];
            if (!IsSpecial(c)) {
                continue;
            }
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                --depth;
            } else if (c == ',' && depth == 0 && end > 0) {
                break;
            }
        }
        std::string_view argument = rest.substr(0, end);
        if (!argument.empty() && argument.front() == ',') {
            argument.remove_prefix(1);
        }
        rest.remove_prefix(end);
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
    }
    return true;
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
