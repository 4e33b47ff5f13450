/*
 * Checks that pages loaded from markup free their elements even when bindings form cycles. The
 * cycles cover an element bound to itself, to its parent, or to a sibling that binds back. Each
 * case loads a page, holds weak pointers to the page and its named elements, drops the page, and
 * expects every weak pointer to have expired. A second test checks that a self-bound entry still
 * carries typed text to itself and to another entry bound to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/kit/Entry.h"
#include "platform/kit/LoaderFixtures.h"
#include "platform/kit/NameScope.h"

namespace {

using Kit::FindByName;

class BindingLifetimeTest : public LoaderFixtures::LoaderTestBase {};

struct CycleCase {
    const char* Name;
    const char* Body;
    std::vector<const char*> Elements;  // named elements that must go with the page
};

// Each layout binds an element to itself or to an element that owns it; the sanitizer build
// reports a leak as well when one of them stays.
TEST_F(BindingLifetimeTest, PagesWhoseElementsBindToThemselvesOrTheirOwnersAreFreed) {
    const CycleCase cases[] = {
        {"itself by reference",
         R"(<Entry x:Name="e" Text="{Binding Text, Source={x:Reference e}}"/>)",
         {"e"}},
        {"itself as relative source",
         R"(<Label x:Name="l" AutomationId="me"
                   Text="{Binding AutomationId, Source={RelativeSource Self}}"/>)",
         {"l"}},
        {"its parent",
         R"(<StackLayout x:Name="stack" AutomationId="s">
                <Label x:Name="l" Text="{Binding AutomationId, Source={x:Reference stack}}"/>
            </StackLayout>)",
         {"stack", "l"}},
        {"each other",
         R"(<StackLayout>
                <Entry x:Name="a" Text="{Binding Text, Source={x:Reference b}}"/>
                <Entry x:Name="b" Text="{Binding Text, Source={x:Reference a}}"/>
            </StackLayout>)",
         {"a", "b"}},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case name.
        SCOPED_TRACE(c.Name);
        auto page = Load(c.Body);
        // Weak pointers watch without keeping anything alive, so expiry shows that nothing else
        // still holds these objects.
        std::vector<std::weak_ptr<Runtime::ObjectBase>> watched{page};
        for (const char* name : c.Elements) {
            watched.push_back(FindByName<Kit::Element>(*page, name));
        }
        // The page pointer was the only strong owner the test kept.
        page.reset();
        for (const auto& element : watched) {
            EXPECT_TRUE(element.expired());
        }
    }
}

TEST_F(BindingLifetimeTest, AnElementBoundToItselfKeepsWorking) {
    auto page = Load(R"(
        <StackLayout>
            <Entry x:Name="e" Text="{Binding Text, Source={x:Reference e}}"/>
            <Entry x:Name="copy" Text="{Binding Text, Source={x:Reference e}}"/>
        </StackLayout>)");
    FindByName<Kit::Entry>(*page, "e")->SetText("typed");
    EXPECT_EQ(FindByName<Kit::Entry>(*page, "e")->Text(), "typed");
    EXPECT_EQ(FindByName<Kit::Entry>(*page, "copy")->Text(), "typed");
}

}  // namespace
