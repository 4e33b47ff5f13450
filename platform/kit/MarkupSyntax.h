#pragma once
// Reads the text of a markup extension, "{Binding Path, Source={x:Reference a}, Mode=TwoWay}":
// the extension's name and its arguments, positional or named, each kept as a view into the
// text (a nested extension stays unread until it is evaluated).

#include <array>
#include <cstddef>
#include <string_view>

namespace Kit {

struct MarkupArgument {
    std::string_view Name;  // empty for a positional argument
    std::string_view Value;
};

class MarkupSyntax {
public:
    static constexpr std::size_t MaxArguments = 8;

    // True when text is an extension rather than plain text ("{}" escapes a leading brace).
    static bool IsMarkup(std::string_view text) {
        return !text.empty() && text.front() == '{' && !text.starts_with("{}");
    }
    // Plain text: text itself, or what follows a leading "{}".
    static std::string_view Literal(std::string_view text) {
        return text.starts_with("{}") ? text.substr(2) : text;
    }

    // Reads text, which IsMarkup. False when it is malformed; ErrorAt() then points into text
    // at the trouble and Error() says what it is.
    bool Parse(std::string_view text);

    std::string_view Name() const { return name_; }
    // The name without a namespace prefix, except the layout language's own "x:", which stays:
    // "Binding" of "Binding", "EmbeddedImage" of "app:EmbeddedImage", "x:Reference".
    std::string_view Kind() const { return kind_; }
    // The kind of an extension named name, as Kind() gives it.
    static std::string_view KindOf(std::string_view name);
    std::size_t Count() const { return count_; }
    const MarkupArgument& operator[](std::size_t i) const { return arguments_[i]; }
    // The named argument's value, else the positional argument at position, else empty; found
    // is set when one was there.
    std::string_view Find(std::string_view name, std::size_t position, bool& found) const;

    std::string_view ErrorAt() const { return errorAt_; }
    const char* Error() const { return error_; }
    // Adds an argument by hand (an extension written as an element). False when full.
    bool Add(std::string_view name, std::string_view value);
    void SetName(std::string_view name);

private:
    bool Fail(std::string_view at, const char* error);

    std::string_view name_;
    std::string_view kind_;
    // Only the first count_ are set: one of these is made for every element of a layout.
    std::array<MarkupArgument, MaxArguments> arguments_;
    std::size_t count_ = 0;
    std::string_view errorAt_;
    const char* error_ = "";
};

}  // namespace Kit
