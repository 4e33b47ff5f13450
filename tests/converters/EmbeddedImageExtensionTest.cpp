/*
 * Tests EmbeddedImageExtension under three cultures. It covers the full and short prefixes that
 * PrefixesFor derives from an assembly name, Rewrite's exchange of the short prefix for the full
 * one, and ProvideValue, which rewrites the stored name, writes it back, and returns an embedded
 * image source from the app assembly. ProvideFor unwraps that source and checks where it came
 * from. The culture parameter is there to show that none of these results depend on the current
 * culture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "converters/EmbeddedImageExtension.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/CultureInfo.h"

namespace Tallowbrook {
namespace {

class EmbeddedImageExtensionTest : public testing::TestWithParam<const char*> {
protected:
    // The culture scope lives as long as the fixture, so every step of a test runs under the
    // parameter's culture.
    EmbeddedImageExtensionTest() : culture_(GetParam()) {}

    // The resource name of the image source that the extension gives for name.
    static std::string ProvideFor(EmbeddedImageExtension& extension) {
        // ProvideValue is called with no service provider, and the result is read as an embedded
        // resource image source.
        const Runtime::Object value = extension.ProvideValue(nullptr);
        const auto source = value.As<Kit::EmbeddedResourceImageSource>();
        EXPECT_EQ(&source->Assembly(), &Runtime::Assembly::App());
        return source->ResourceName();
    }

private:
    Runtime::CultureInfo::Scope culture_;
};

// An assembly name A.B: full prefix A.B., short prefix A.
TEST_P(EmbeddedImageExtensionTest, PrefixesOfADottedAssemblyName) {
    const auto prefixes = EmbeddedImageExtension::PrefixesFor("A.B");
    EXPECT_EQ(prefixes.Full, "A.B.");
    EXPECT_EQ(prefixes.Short, "A.");

    const auto rewrite = [&](std::string_view name) {
        return EmbeddedImageExtension::Rewrite(name, prefixes.Short, prefixes.Full);
    };
    // Every occurrence of the short prefix is replaced, not only the first: A.xA.y becomes
    // A.B.xA.B.y.
    EXPECT_EQ(rewrite("A.x"), "A.B.x");
    EXPECT_EQ(rewrite("A.xA.y"), "A.B.xA.B.y");
    // A name that does not start with the short prefix gives no rewrite at all, even if the prefix
    // appears later in it.
    EXPECT_EQ(rewrite("xA.y"), std::nullopt);
    EXPECT_EQ(rewrite("a.x"), std::nullopt);  // case counts
    // A.B.x still starts with A., so rewriting it again inserts another B.
    EXPECT_EQ(rewrite("A.B.x"), "A.B.B.x");   // a rewritten name rewrites again
}

TEST_P(EmbeddedImageExtensionTest, AnAssemblyNameWithoutTheSeparatorHasOnePrefix) {
    // With no dot in the name both prefixes are "AB.", so a rewrite returns the name unchanged.
    const auto prefixes = EmbeddedImageExtension::PrefixesFor("AB");
    EXPECT_EQ(prefixes.Full, "AB.");
    EXPECT_EQ(prefixes.Short, "AB.");
    EXPECT_EQ(EmbeddedImageExtension::Rewrite("AB.x", prefixes.Short, prefixes.Full), "AB.x");
}

TEST_P(EmbeddedImageExtensionTest, RewritesShortNamesOfTheAppAndKeepsTheResult) {
    EmbeddedImageExtension extension;
    extension.SetResourceName("Tallowbrook.images.star_on.png");

    // For the app assembly the short prefix Tallowbrook. becomes Tallowbrook.iOS., and the
    // rewritten name is also stored back on the extension.
    EXPECT_EQ(ProvideFor(extension), "Tallowbrook.iOS.images.star_on.png");
    EXPECT_EQ(extension.ResourceName(), "Tallowbrook.iOS.images.star_on.png");
    EXPECT_EQ(EmbeddedImageExtension::FullResourcePrefix(), "Tallowbrook.iOS.");
    EXPECT_EQ(EmbeddedImageExtension::ShortResourcePrefix(), "Tallowbrook.");

    // The stored name still starts with the short prefix, so a second call inserts more.
    EXPECT_EQ(ProvideFor(extension), "Tallowbrook.iOS.iOS.images.star_on.png");
}

TEST_P(EmbeddedImageExtensionTest, ANameWithoutTheShortPrefixIsLoadedUnchanged) {
    EmbeddedImageExtension extension;
    extension.SetResourceName("images.Tallowbrook.logo.png");
    // The short prefix appears only in the middle of the name, so the name is used and stored as
    // written.
    EXPECT_EQ(ProvideFor(extension), "images.Tallowbrook.logo.png");
    EXPECT_EQ(extension.ResourceName(), "images.Tallowbrook.logo.png");
}

TEST_P(EmbeddedImageExtensionTest, TwoInstancesRewriteTheirOwnNames) {
    EmbeddedImageExtension first;
    EmbeddedImageExtension second;
    first.SetResourceName("Tallowbrook.images.logo.png");
    second.SetResourceName("Tallowbrook.images.logo.png");
    ProvideFor(first);
    // Each instance rewrites only its own stored name, so providing from first has no effect on
    // second's result.
    EXPECT_EQ(ProvideFor(second), "Tallowbrook.iOS.images.logo.png");
    EXPECT_EQ(first.ResourceName(), second.ResourceName());
}

TEST_P(EmbeddedImageExtensionTest, ANullNameGivesNullAndComputesNothing) {
    const auto fullBefore = EmbeddedImageExtension::FullResourcePrefix();
    const auto shortBefore = EmbeddedImageExtension::ShortResourcePrefix();
    EmbeddedImageExtension extension;
    // An extension with no name gives a null value and leaves both prefixes as they read before
    // the call.
    EXPECT_TRUE(extension.ProvideValue(nullptr).IsNull());
    EXPECT_EQ(EmbeddedImageExtension::FullResourcePrefix(), fullBefore);
    EXPECT_EQ(EmbeddedImageExtension::ShortResourcePrefix(), shortBefore);
}

// The empty name, en-US and sv-SE each run every test above once.
INSTANTIATE_TEST_SUITE_P(Cultures, EmbeddedImageExtensionTest,
                         testing::Values("", "en-US", "sv-SE"));

}  // namespace
}  // namespace Tallowbrook
