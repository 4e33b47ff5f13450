/*
 * Checks that MarkupSyntax::Parse splits a braced markup extension into its name and argument
 * list, and that on bad input it returns false with a message and a position in the text. Each
 * parameterized case gets a fresh parser. Success cases compare Name() and a flattened argument
 * list. Failure cases compare Error() and the offset of ErrorAt() from the start of the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/MarkupSyntax.h"

namespace {

using Kit::MarkupSyntax;

// "name=value" for a named argument, the value alone for a positional one.
std::vector<std::string> Arguments(const MarkupSyntax& markup) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < markup.Count(); ++i) {
        const auto& argument = markup[i];
        // An empty Name marks a positional argument, so a named argument with an empty value still
        // prints as "name=" and the two stay distinguishable.
        out.push_back(argument.Name.empty()
                          ? std::string(argument.Value)
                          : std::string(argument.Name) + "=" + std::string(argument.Value));
    }
    return out;
}

struct ReadCase {
    std::string_view Text;
    std::string_view Name;
    std::vector<std::string> Arguments;
};

class MarkupReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(MarkupReadTest, SplitsNameAndArguments) {
    const ReadCase& c = GetParam();
    MarkupSyntax markup;
    // Error() is streamed only when the assertion fails, so a broken case reports the parser's own
    // message.
    ASSERT_TRUE(markup.Parse(c.Text)) << markup.Error();
    EXPECT_EQ(markup.Name(), c.Name);
    EXPECT_EQ(Arguments(markup), c.Arguments);
}

// Empty strings in the expected lists are empty positional arguments: a comma ends an argument
// even when it is trailing or doubled. The one exception is a comma directly after the name.
// Spaces around a name, an '=' and a value are trimmed, so "Mode = TwoWay " comes out as
// "Mode=TwoWay".
INSTANTIATE_TEST_SUITE_P(
    Texts, MarkupReadTest,
    testing::Values(
        ReadCase{"{x:Null}", "x:Null", {}}, ReadCase{"{Binding  }", "Binding", {}},
        ReadCase{"{x:Reference  name }", "x:Reference", {"name"}},
        ReadCase{"{Binding IsValid, Source={StaticResource a}, Converter={StaticResource b}}",
                 "Binding",
                 {"IsValid", "Source={StaticResource a}", "Converter={StaticResource b}"}},
        // Commas in quotes and in nested extensions do not split; quotes are taken off.
        ReadCase{"{Binding Path='a,b', Source={x:Reference n, Name=m}}",
                 "Binding",
                 {"Path=a,b", "Source={x:Reference n, Name=m}"}},
        ReadCase{"{Binding a,,b}", "Binding", {"a", "", "b"}},
        ReadCase{"{Binding a,}", "Binding", {"a", ""}},
        // A comma right after the name opens the first argument instead of an empty one.
        ReadCase{"{Binding,Path=X}", "Binding", {"Path=X"}},
        ReadCase{"{Binding Mode = TwoWay } ", "Binding", {"Mode=TwoWay"}}));

struct ErrorCase {
    std::string_view Text;
    std::string_view Error;
    std::size_t At;  // offset of ErrorAt() in Text
};

class MarkupErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(MarkupErrorTest, SaysWhatAndWhere) {
    const ErrorCase& c = GetParam();
    MarkupSyntax markup;
    ASSERT_FALSE(markup.Parse(c.Text));
    EXPECT_EQ(std::string_view(markup.Error()), c.Error);
    // ErrorAt() is a view into the parsed text, so subtracting the data pointers gives its offset;
    // this relies on Text being the same buffer that was passed to Parse.
    EXPECT_EQ(static_cast<std::size_t>(markup.ErrorAt().data() - c.Text.data()), c.At);
}

// How the offsets are traced: an unclosed extension or a missing name points at the opening brace
// (0); trailing text points at the space right after '}' (9). In "{Binding =x}" the '=' is at 9
// and the error points at 10, the 'x' after it. The overflow points at 25, the ninth argument 'i'.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarkupErrorTest,
    testing::Values(ErrorCase{"{Binding Text", "markup extension is not closed with '}'", 0},
                    ErrorCase{"{Binding Text, Source={x:Reference a}",
                              "markup extension is not closed with '}'", 0},
                    ErrorCase{"{Binding} x", "text after the markup extension's closing '}'", 9},
                    ErrorCase{"{ Binding}", "markup extension without a name", 0},
                    ErrorCase{"{Binding =x}", "argument without a name before '='", 10},
                    ErrorCase{"{Binding a,b,c,d,e,f,g,h,i,j,k}",
                              "too many markup extension arguments", 25}));

}  // namespace
