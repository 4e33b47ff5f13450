/*
 * Loads layouts into TestPage and checks what the loader builds. That covers the element tree and
 * its name scope, attribute text converted to property types, static resources from the page and
 * the application, and bindings with references, modes and converters. It also covers behaviours,
 * event handlers, markup extensions, and finding a class's layout among an assembly's resources.
 * Most tests go through LoaderTestBase::Load and read results back with FindByName, which checks
 * the element's class as well as its name.
 */
#include <gtest/gtest.h>

#include "platform/kit/Application.h"
#include "platform/kit/Button.h"
#include "platform/kit/Colors.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/Image.h"
#include "platform/kit/Label.h"
#include "platform/kit/LayoutLoadException.h"
#include "platform/kit/LoaderFixtures.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/Picker.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/StackLayout.h"
#include "platform/kit/Switch.h"
#include "platform/kit/TapGestureRecognizer.h"
#include "platform/kit/TypeReference.h"

namespace {

using Kit::FindByName;
using LoaderFixtures::LimitBehavior;
using LoaderFixtures::TestPage;

class LoaderTest : public LoaderFixtures::LoaderTestBase {};

// Named elements are registered on the page. FindByName returns the same object that sits in the
// stack's Children, and that entry's Parent is the stack.
TEST_F(LoaderTest, BuildsTheTreeAndRegistersNamedElements) {
    auto page = Load(R"(
        <StackLayout x:Name="stack">
            <Label x:Name="title" Text="Hello"/>
            <Entry x:Name="input"/>
            <Button Text="Go"/>
        </StackLayout>)");
    auto stack = std::dynamic_pointer_cast<Kit::StackLayout>(page->Content());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Children().Count(), 3);
    EXPECT_EQ(stack->Children().At(0), FindByName<Kit::Label>(*page, "title"));
    EXPECT_EQ(FindByName<Kit::Label>(*page, "title")->Text(), "Hello");
    EXPECT_EQ(FindByName<Kit::Entry>(*page, "input")->Parent(), stack.get());
}

// Comments are skipped wherever they appear, and CDATA content is taken as it stands, so the
// "&amp;" inside it stays unescaped.
TEST_F(LoaderTest, SkipsCommentsAndTakesCdataAsText) {
    auto page = Load(R"(
        <StackLayout x:Name="stack">
            <!-- between elements -->
            <Label x:Name="plain"><!-- before the text -->Plain</Label>
            <Label x:Name="cdata"><![CDATA[<b>&amp;</b>]]></Label>
        </StackLayout>)");
    // Two children, not three: the comment between elements adds no child.
    EXPECT_EQ(FindByName<Kit::StackLayout>(*page, "stack")->Children().Count(), 2);
    EXPECT_EQ(FindByName<Kit::Label>(*page, "plain")->Text(), "Plain");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "cdata")->Text(), "<b>&amp;</b>");
}

// Loading one layout twice gives two pages, each with its own name scope and its own label.
TEST_F(LoaderTest, EachPageHasItsOwnElements) {
    const char* layout = R"(<Label x:Name="title"/>)";
    auto first = Load(layout);
    auto second = Load(layout);
    EXPECT_NE(FindByName<Kit::Label>(*first, "title"), FindByName<Kit::Label>(*second, "title"));
}

// A name that exists with another class gives InvalidCastException, and a missing name gives
// KeyNotFoundException. Both messages name the page class, the element name and the wanted class.
TEST_F(LoaderTest, TypedLookupNamesPageNameAndBothClasses) {
    auto page = Load(R"(<Label x:Name="title"/>)");
    try {
        FindByName<Kit::Entry>(*page, "title");
        FAIL() << "expected InvalidCastException";
    } catch (const Runtime::InvalidCastException& e) {
        EXPECT_EQ(e.Message(),
                  "The element \"title\" of Tests.TestPage is of class Label, not Entry");
    }
    try {
        FindByName<Kit::Entry>(*page, "missing");
        FAIL() << "expected KeyNotFoundException";
    } catch (const Runtime::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(),
                  "Tests.TestPage has no element named \"missing\" (wanted class Entry)");
    }
}

// Each attribute's text is converted by its property's type. Orientation is read as an enum name,
// IsVisible as a bool, TextColor as a colour name or hex, FontSize and Progress as doubles, Date
// as a year-month-day date, and Source as an embedded image resource name.
TEST_F(LoaderTest, ConvertsAttributeTextToThePropertyType) {
    auto page = Load(R"(
        <StackLayout x:Name="stack" Orientation="Horizontal">
            <Label x:Name="label" Text="Hello" IsVisible="false" TextColor="Red" FontSize="12.5"/>
            <Entry x:Name="entry" TextColor="#80FF0000"/>
            <ProgressBar x:Name="bar" Progress="0.25"/>
            <DatePicker x:Name="date" Date="2024-02-29"/>
            <Image x:Name="image" Source="Tallowbrook.iOS.images.logo.png"/>
            <Picker x:Name="picker">
                <Picker.Items><x:String>a</x:String><x:String>b</x:String></Picker.Items>
                <Picker.SelectedItem>b</Picker.SelectedItem>
            </Picker>
            <Label x:Name="inline">Inline text</Label>
            <Label x:Name="escaped" Text="{}{literal}"/>
        </StackLayout>)");
    EXPECT_EQ(FindByName<Kit::StackLayout>(*page, "stack")->Orientation(),
              Kit::StackOrientation::Horizontal);
    auto label = FindByName<Kit::Label>(*page, "label");
    EXPECT_EQ(label->Text(), "Hello");
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(label->TextColor(), Kit::Colors::Red);
    EXPECT_EQ(label->FontSize(), 12.5);
    // "#80FF0000" puts alpha first. 0x80 gives 128/255, about 0.502, over full red, so the
    // expected colour is Red with only A changed.
    Runtime::Color translucentRed = Kit::Colors::Red;
    translucentRed.A = 0x80 / 255.0;
    EXPECT_EQ(FindByName<Kit::Entry>(*page, "entry")->TextColor(), translucentRed);
    EXPECT_EQ(FindByName<Kit::ProgressBar>(*page, "bar")->Progress(), 0.25);
    EXPECT_EQ(FindByName<Kit::DatePicker>(*page, "date")->Date(), Runtime::DateTime(2024, 2, 29));
    auto source = std::dynamic_pointer_cast<Kit::EmbeddedResourceImageSource>(
        FindByName<Kit::Image>(*page, "image")->Source());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ResourceName(), "Tallowbrook.iOS.images.logo.png");
    // The Items property element fills the list with "a" and "b", and SelectedItem "b" then
    // resolves to index 1.
    auto picker = FindByName<Kit::Picker>(*page, "picker");
    EXPECT_EQ(picker->Items().Count(), 2);
    EXPECT_EQ(picker->SelectedIndex(), 1);
    // Element text without a property element goes to the label's Text. The leading "{}" keeps
    // "{literal}" from being read as markup and leaves the rest as plain text.
    EXPECT_EQ(FindByName<Kit::Label>(*page, "inline")->Text(), "Inline text");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "escaped")->Text(), "{literal}");
}

// The application's resources are filled before the page loads. "shared" exists in both places and
// the page's value wins, while "appOnly" exists only in the application and is found there. Both
// the positional and the Key= form of StaticResource are used.
TEST_F(LoaderTest, StaticResourcesComeFromThePageThenTheApplication) {
    Kit::Application application;
    application.Resources().Add("shared", std::string("from the application"));
    application.Resources().Add("appOnly", std::string("application text"));
    auto page = Load(R"(
        <ContentPage.Resources>
            <x:String x:Key="shared">from the page</x:String>
        </ContentPage.Resources>
        <StackLayout>
            <Label x:Name="shared" Text="{StaticResource shared}"/>
            <Label x:Name="appOnly" Text="{StaticResource Key=appOnly}"/>
        </StackLayout>)");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "shared")->Text(), "from the page");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "appOnly")->Text(), "application text");
}

TEST_F(LoaderTest, TheApplicationLayoutFillsTheApplicationResources) {
    Kit::Application application;
    Kit::LayoutLoader::Load(application, Kit::Application::ClassType(), R"(
        <Application xmlns:x="urn:tallowbrook:layout" xmlns:t="urn:tallowbrook:tests">
            <Application.Resources>
                <t:PrefixConverter x:Key="prefix" Prefix="&gt; "/>
            </Application.Resources>
        </Application>)");
    // The layout's x:Key entry lands in the application's own resources as a PrefixConverter.
    EXPECT_TRUE(application.Resources().Get("prefix").Is<LoaderFixtures::PrefixConverter>());
}

// x:Reference resolves a name declared later, as "before" binds to the entry that follows it, and
// also one declared earlier. RelativeSource Self binds a label to its own AutomationId, which is
// set after the Text attribute. Mode=TwoWay carries writes on the target back to the source.
TEST_F(LoaderTest, BindsToReferencedElementsEarlierAndLater) {
    auto page = Load(R"(
        <StackLayout>
            <Label x:Name="before" Text="{Binding Text, Source={x:Reference entry}}"/>
            <Entry x:Name="entry" Text="one"/>
            <Label x:Name="after" Text="{Binding Path=Text, Source={x:Reference entry}}"/>
            <Label x:Name="self" Text="{Binding AutomationId, Source={RelativeSource Self}}"
                   AutomationId="me"/>
            <Entry x:Name="mirror" Text="{Binding Text, Source={x:Reference entry}, Mode=TwoWay}"/>
        </StackLayout>)");
    // Writing "two" to the source updates both one-way labels.
    FindByName<Kit::Entry>(*page, "entry")->SetText("two");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "before")->Text(), "two");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "after")->Text(), "two");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "self")->Text(), "me");
    // Writing "three" to the two-way target "mirror" is pushed back to "entry".
    FindByName<Kit::Entry>(*page, "mirror")->SetText("three");
    EXPECT_EQ(FindByName<Kit::Entry>(*page, "entry")->Text(), "three");
}

// Converters come from the page resources. The prefixed label combines Prefix "[", parameter "p:"
// and the text "abc". The choice label uses the element form of Binding, with a ChoiceConverter
// made for x:String.
TEST_F(LoaderTest, BindingsUseConvertersFromResources) {
    auto page = Load(R"(
        <ContentPage.Resources>
            <t:PrefixConverter x:Key="prefix" Prefix="[" />
            <t:ChoiceConverter x:Key="yesNo" x:TypeArguments="x:String" TrueValue="yes"
                               FalseValue="no"/>
        </ContentPage.Resources>
        <StackLayout>
            <Entry x:Name="entry" Text="abc"/>
            <Switch x:Name="toggle"/>
            <Label x:Name="prefixed"
                   Text="{Binding Text, Source={x:Reference entry},
                                  Converter={StaticResource prefix}, ConverterParameter='p:'}"/>
            <Label x:Name="choice">
                <Label.Text>
                    <Binding Path="IsToggled" Source="{x:Reference toggle}"
                             Converter="{StaticResource yesNo}"/>
                </Label.Text>
            </Label>
        </StackLayout>)");
    EXPECT_EQ(FindByName<Kit::Label>(*page, "prefixed")->Text(), "[p:abc");
    // The switch starts off, so the converter gives its FalseValue "no"; turning it on
    // re-evaluates the binding and gives "yes".
    EXPECT_EQ(FindByName<Kit::Label>(*page, "choice")->Text(), "no");
    FindByName<Kit::Switch>(*page, "toggle")->SetIsToggled(true);
    EXPECT_EQ(FindByName<Kit::Label>(*page, "choice")->Text(), "yes");
}

// Behaviours are attached only after their own properties and their entry's attributes are set.
// The second entry takes a shared behaviour from the resources through the StaticResource element,
// and that behaviour sees its Limit of 7.
TEST_F(LoaderTest, AttachesBehavioursOnceTheirPropertiesAreSet) {
    auto page = Load(R"(
        <ContentPage.Resources>
            <t:LimitBehavior x:Key="shared" Limit="7"/>
        </ContentPage.Resources>
        <StackLayout>
            <Entry x:Name="first" Text="abc">
                <Entry.Behaviors>
                    <t:LimitBehavior x:Name="limit" Limit="5" Tag="{x:Type Entry}"/>
                </Entry.Behaviors>
            </Entry>
            <Entry x:Name="second">
                <Entry.Behaviors><StaticResource Key="shared"/></Entry.Behaviors>
            </Entry>
        </StackLayout>)");
    auto limit = FindByName<LimitBehavior>(*page, "limit");
    EXPECT_EQ(FindByName<Kit::Entry>(*page, "first")->Behaviors().At(0), limit);
    // A value of 5, rather than -1 or the property's default 0, shows Limit was set before
    // OnAttachedTo ran.
    EXPECT_EQ(limit->LimitAtAttach, 5);
    EXPECT_EQ(limit->TextAtAttach, "abc");
    ASSERT_TRUE(limit->Tag.Is<Kit::TypeReference>());
    // Tag="{x:Type Entry}" stores a TypeReference whose Type is Entry's class type itself.
    EXPECT_EQ(&limit->Tag.As<Kit::TypeReference>()->Type(), &Kit::Entry::ClassType());
    auto shared = std::dynamic_pointer_cast<LimitBehavior>(
        FindByName<Kit::Entry>(*page, "second")->Behaviors().At(0));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->LimitAtAttach, 7);
}

// Event attributes name handlers on the owner page. Tapped on a recognizer inside a property
// element is wired the same way as Clicked on the button.
TEST_F(LoaderTest, ConnectsEventsToTheOwnersHandlers) {
    auto page = Load(R"(
        <StackLayout>
            <Button x:Name="go" Clicked="OnClicked"/>
            <Label x:Name="tappable">
                <Label.GestureRecognizers>
                    <TapGestureRecognizer NumberOfTapsRequired="2" Tapped="OnClicked"/>
                </Label.GestureRecognizers>
            </Label>
        </StackLayout>)");
    auto button = FindByName<Kit::Button>(*page, "go");
    button->SendClicked();
    auto label = FindByName<Kit::Label>(*page, "tappable");
    ASSERT_EQ(label->GestureRecognizers().Count(), 1);
    auto tap =
        std::dynamic_pointer_cast<Kit::TapGestureRecognizer>(label->GestureRecognizers().At(0));
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->NumberOfTapsRequired(), 2);
    tap->SendTapped(*label);
    // Senders are logged in call order: the button's click first, then the tap with the label as
    // sender.
    ASSERT_EQ(page->Senders.size(), 2u);
    EXPECT_EQ(page->Senders[0].Reference(), button.get());
    EXPECT_EQ(page->Senders[1].Reference(), label.get());
}

// PictureExtension is reached as {t:Picture ...}, without the Extension suffix, in three forms:
// with a named argument, with a positional argument that fills the content property, and as an
// element. {x:Null} sets Source to null, and each given name comes back with "Full." in front.
TEST_F(LoaderTest, EvaluatesRegisteredMarkupExtensions) {
    auto page = Load(R"(
        <StackLayout>
            <Image x:Name="named" Source="{t:Picture ResourceName=a.png}"/>
            <Image x:Name="positional" Source="{t:Picture b.png}"/>
            <Image x:Name="element">
                <Image.Source><t:PictureExtension ResourceName="c.png"/></Image.Source>
            </Image>
            <Image x:Name="none" Source="{x:Null}"/>
        </StackLayout>)");
    const auto resourceOf = [&](const char* name) {
        auto source = std::dynamic_pointer_cast<Kit::EmbeddedResourceImageSource>(
            FindByName<Kit::Image>(*page, name)->Source());
        // A null source, or one that is not an embedded resource, reads as "none".
        return source ? source->ResourceName() : std::string("none");
    };
    EXPECT_EQ(resourceOf("named"), "Full.a.png");
    EXPECT_EQ(resourceOf("positional"), "Full.b.png");
    EXPECT_EQ(resourceOf("element"), "Full.c.png");
    EXPECT_EQ(resourceOf("none"), "none");
}

// Builds an assembly from an in-memory table with the prefix "Tests". ResourceName joins the
// prefix, "layouts", the class name and ".xml", and Load with the assembly finds and loads that
// entry.
TEST_F(LoaderTest, FindsTheLayoutOfAClassAmongAnAssemblysResources) {
    const std::string layout = LoaderFixtures::PageLayout(R"(<Label x:Name="title" Text="x"/>)");
    // The entry gets a pointer to the layout's characters, read as bytes, and their count.
    const Runtime::ResourceEntry entries[] = {
        {"Tests.layouts.TestPage.xml", reinterpret_cast<const unsigned char*>(layout.data()),
         layout.size()}};
    const Runtime::ResourceTable table{"Tests", entries};
    const Runtime::Assembly assembly(table);
    EXPECT_EQ(Kit::LayoutLoader::ResourceName(TestPage::ClassType(), assembly),
              "Tests.layouts.TestPage.xml");
    TestPage page;
    Kit::LayoutLoader::Load(page, TestPage::ClassType(), assembly);
    EXPECT_EQ(FindByName<Kit::Label>(page, "title")->Text(), "x");
}

}  // namespace
