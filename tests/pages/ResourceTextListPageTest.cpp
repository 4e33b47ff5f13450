// The text list: the shipped text as one row, then the platform service's answer.

#include <array>
#include <memory>
#include <string>

#include "PageFixture.h"
#include "app/IPlatformService.h"
#include "pages/ResourceTextListPage.h"
#include "platform/ios/ProcessInfo.h"
#include "platform/kit/DependencyService.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/Stream.h"
#include "platform/runtime/StreamReader.h"

namespace Tallowbrook {
namespace {

// Each test builds its own page through Rows(). TearDown clears any substitute assembly before the
// base fixture tears down.
class ResourceTextListPageTest : public PageTest {
protected:
    void TearDown() override {
        // Ensures no later test reads resources from an assembly a test set and did not clear.
        ResourceTextListPage::SetDefiningAssembly(nullptr);
        PageTest::TearDown();
    }

    static std::shared_ptr<Kit::ObservableCollection> Rows() {
        // A fresh page on each call, so each call reads the resource again. Only the rows outlive
        // this function; the page does not.
        const auto page = std::make_shared<ResourceTextListPage>();
        return page->textList->ItemsSource();
    }
};

TEST_F(ResourceTextListPageTest, ShippedTextIsOneRowThenTheServiceAnswer) {
    Runtime::StreamReader reader(
        Runtime::Assembly::App().GetManifestResourceStream(ResourceTextListPage::TextResourceName));
    const std::string shipped = reader.ReadToEnd();
    // Guards the point of the test: the shipped text spans several lines yet still lands as a
    // single row.
    ASSERT_NE(shipped.find('\n'), std::string::npos);

    const auto rows = Rows();
    ASSERT_EQ(rows->Count(), 2);
    EXPECT_EQ(rows->At(0).Unbox<std::string>(), shipped);
    // The second row is the processor count, held as a 32-bit integer.
    EXPECT_EQ(rows->At(1).Unbox<std::int32_t>(), Ios::ProcessInfo::Current().ProcessorCount());
}

TEST_F(ResourceTextListPageTest, MissingOrEmptyTextKeepsTheInitialTextOrShowsNothing) {
    static constexpr std::array<unsigned char, 1> empty{0};
    static constexpr std::array<unsigned char, 3> other{'a', 'b', 'c'};
    struct Case {
        std::string Name;
        std::size_t Size;
        std::string FirstRow;
    };
    // The first case holds only a resource of another name, so the page keeps InitialText. The
    // second case has the expected name with zero bytes, which yields an empty first row.
    const Case cases[] = {
        {"Tallowbrook.iOS.text.other.txt", other.size(), ResourceTextListPage::InitialText},
        {ResourceTextListPage::TextResourceName, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::array<Runtime::ResourceEntry, 1> entries{
            Runtime::ResourceEntry{c.Name, c.Size == 0 ? empty.data() : other.data(), c.Size}};
        const Runtime::ResourceTable table{"Tallowbrook.iOS", entries};
        const Runtime::Assembly assembly(table);
        // Set only around construction, because Rows() reads the resource while the page is built.
        // Clearing it right away keeps the pointer from outliving the loop-local assembly.
        ResourceTextListPage::SetDefiningAssembly(&assembly);
        const auto rows = Rows();
        ResourceTextListPage::SetDefiningAssembly(nullptr);
        ASSERT_EQ(rows->Count(), 2);
        EXPECT_EQ(rows->At(0).Unbox<std::string>(), c.FirstRow);
        // Only the type of the second row is checked, since it is the integer answer whatever text
        // the resource held.
        EXPECT_TRUE(rows->At(1).Is<std::int32_t>());
    }
}

TEST_F(ResourceTextListPageTest, EveryOpeningReadsAgainIntoItsOwnRows) {
    const auto first = Rows();
    const auto second = Rows();
    // Each call yields a different collection object, yet the first rows hold the same text.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->At(0).Unbox<std::string>(), second->At(0).Unbox<std::string>());
}

}  // namespace
}  // namespace Tallowbrook
