/*
 * Loads broken layouts and checks the LayoutLoadException each one raises: its error kind, its
 * one-based line and column, a phrase of its description, and a message of the form "file, line L,
 * column C: description". Each BrokenLayout row becomes one parameterized test named after the
 * row. Further tests check that the root element and x:Class must name the class being loaded, and
 * that a class with no embedded layout reports the resource name it looked for.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/kit/LayoutLoadException.h"
#include "platform/kit/LoaderFixtures.h"

namespace {

using Kit::LayoutError;
using LoaderFixtures::TestPage;

// Column is one-based and points at the offending text. For example, column 4 of "  <Labl" is the
// L of the unknown name, and column 20 of "  <Button Clicked="OnMissing" is the first letter of
// the handler name.
struct BrokenLayout {
    const char* Name;
    const char* Body;  // the lines after the root's opening tag (line 1)
    LayoutError Error;
    int Line;
    int Column;
    const char* Says;
};

constexpr BrokenLayout kBrokenLayouts[] = {
    {"MismatchedTag", "  <Label Text=\"a\">\n</ContentPage>", LayoutError::XmlSyntax, 3, 3,
     "mismatch"},
    {"UnknownClass", "  <Labl Text=\"a\"/>\n</ContentPage>", LayoutError::UnknownClass, 2, 4,
     "unknown class \"Labl\""},
    {"UnknownProperty", "  <Label Txt=\"a\"/>\n</ContentPage>", LayoutError::UnknownProperty, 2, 10,
     "Label has no property \"Txt\""},
    {"BadNumber", "  <ProgressBar Progress=\"half\"/>\n</ContentPage>", LayoutError::BadValue, 2,
     26, "\"half\" is not a valid System.Double"},
    {"UnknownHandler", "  <Button Clicked=\"OnMissing\"/>\n</ContentPage>",
     LayoutError::UnknownHandler, 2, 20, "no handler \"OnMissing\" for the event Clicked"},
    {"HandlerOfAnotherEvent", "  <Button Clicked=\"OnPropertyChangedElsewhere\"/>\n</ContentPage>",
     LayoutError::UnknownHandler, 2, 20, "does not take the arguments of the event Clicked"},
    {"UnknownResourceKey", "  <Label Text=\"{StaticResource nope}\"/>\n</ContentPage>",
     LayoutError::UnknownResourceKey, 2, 32, "no resource has the key \"nope\""},
    {"UnknownReference",
     "  <Label Text=\"{Binding Text, Source={x:Reference nobody}}\"/>\n</ContentPage>",
     LayoutError::UnknownReference, 2, 51, "no element is named \"nobody\""},
    {"DuplicateName",
     "  <StackLayout>\n    <Label x:Name=\"a\"/>\n    <Label x:Name=\"a\"/>\n  </StackLayout>\n"
     "</ContentPage>",
     LayoutError::BadStructure, 4, 20, "the name \"a\" is already used"},
    {"UnclosedMarkup", "  <Label Text=\"{Binding Text\"/>\n</ContentPage>", LayoutError::BadValue,
     2, 16, "not closed"},
    {"BehaviourRefusesItsControl",
     "  <Label>\n    <Label.Behaviors><t:LimitBehavior/></Label.Behaviors>\n  </Label>\n"
     "</ContentPage>",
     LayoutError::BadValue, 3, 23, "System.InvalidOperationException"},
    {"UnknownTypeArgument", "  <t:ChoiceConverter x:TypeArguments=\"x:Char\"/>\n</ContentPage>",
     LayoutError::UnknownClass, 2, 39, "no instance for the type argument \"x:Char\""},
    {"TypeArgumentsOfAPlainClass", "  <Label x:TypeArguments=\"x:String\"/>\n</ContentPage>",
     LayoutError::BadStructure, 2, 10, "Label takes no type arguments"},
    {"UnknownExtension", "  <Label Text=\"{t:Nothing}\"/>\n</ContentPage>",
     LayoutError::UnknownClass, 2, 17, "unknown markup extension \"t:Nothing\""},
};

class LoaderErrorTest : public LoaderFixtures::LoaderTestBase,
                        public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(LoaderErrorTest, NamesTheResourceThePlaceAndTheFault) {
    const BrokenLayout& row = GetParam();
    const std::string text =
        std::string("<ContentPage xmlns:x=\"urn:x\" xmlns:t=\"urn:t\">\n") + row.Body;
    TestPage page;
    try {
        Kit::LayoutLoader::Load(page, TestPage::ClassType(), text, "Test.xml");
        // Reached only if Load returns without throwing.
        FAIL() << "expected a LayoutLoadException";
    } catch (const Kit::LayoutLoadException& e) {
        EXPECT_EQ(e.Error(), row.Error) << e.Message();
        EXPECT_EQ(e.Line(), row.Line) << e.Message();
        EXPECT_EQ(e.Column(), row.Column) << e.Message();
        // Says is matched as a substring, so each row gives only the part of the description that
        // tells the faults apart.
        EXPECT_NE(e.Description().find(row.Says), std::string::npos) << e.Message();
        EXPECT_EQ(e.Message(), fmt::format("Test.xml, line {}, column {}: {}", row.Line, row.Column,
                                           e.Description()));
        EXPECT_EQ(e.TypeName(), "Kit.LayoutLoadException");
    }
}

// The row name becomes the test's name suffix, so each name must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, LoaderErrorTest, ::testing::ValuesIn(kBrokenLayouts),
                         [](const auto& row) { return std::string(row.param.Name); });

class LoaderRootTest : public LoaderFixtures::LoaderTestBase {};

TEST_F(LoaderRootTest, TheRootMustStandForTheOwnersClass) {
    TestPage page;
    // Returns the description of the load error, or "no error" when Load succeeds.
    const auto errorOf = [&](const char* text) {
        try {
            Kit::LayoutLoader::Load(page, TestPage::ClassType(), text, "Test.xml");
        } catch (const Kit::LayoutLoadException& e) {
            return e.Description();
        }
        return std::string("no error");
    };
    EXPECT_EQ(errorOf("<Label/>"), "the root element <Label> does not stand for a Tests.TestPage");
    EXPECT_EQ(errorOf(R"(<ContentPage xmlns:x="urn:x" x:Class="Tests.Other"/>)"),
              "x:Class \"Tests.Other\" is not the class being loaded, Tests.TestPage");
    // An x:Class that names the loaded class is accepted.
    EXPECT_EQ(errorOf(R"(<ContentPage xmlns:x="urn:x" x:Class="Tests.TestPage"/>)"), "no error");
}

TEST_F(LoaderRootTest, AMissingLayoutNamesTheResourceItLookedFor) {
    TestPage page;
    try {
        // Given no layout text, Load looks for an embedded layout of the class. The message then
        // has no line or column, because there is no text to point into.
        Kit::LayoutLoader::Load(page, TestPage::ClassType());
        FAIL() << "expected a LayoutLoadException";
    } catch (const Kit::LayoutLoadException& e) {
        EXPECT_EQ(e.Error(), LayoutError::MissingLayout);
        EXPECT_EQ(e.Message(),
                  "Tallowbrook.iOS.layouts.TestPage.xml: no embedded layout for Tests.TestPage");
    }
}

}  // namespace
