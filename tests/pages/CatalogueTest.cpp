// Every page against the catalogue: its named elements in lookup order and of their classes, no
// other names in its layout, and exactly its click handlers, each wired to one button.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "PageTree.h"
#include "pages/OrphanFollowUpPage.h"
#include "pages/OrphanFormPage.h"
#include "pages/OrphanPage.h"
#include "pages/PostSummaryPage.h"
#include "pages/PreProgressPage.h"
#include "pages/PreSummaryPage.h"
#include "pages/ProgressOutcomePage0.h"
#include "pages/ProgressOutcomePage1.h"
#include "pages/ProgressOutcomePage2.h"
#include "pages/ProgressOutcomePage3.h"
#include "pages/ProgressOutcomePage4.h"
#include "pages/ResourceTextListPage.h"
#include "pages/SessionSummaryPage.h"
#include "pages/StartPage.h"
#include "pages/TimedProgressPage.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/Image.h"
#include "platform/kit/Picker.h"
#include "platform/kit/Switch.h"

namespace Tallowbrook {
namespace {

using Fields = std::vector<std::shared_ptr<Runtime::ObjectBase>>;

// The exact class is required, not just a related one, because the test compares type pointers. A
// subclass of the catalogued class would fail.
struct Named {
    std::string Name;
    const Runtime::Type* Class;
};

// One page's row. Elements must list names in the same order as FieldsOf returns fields, because
// the two are matched index by index. Reordering one without the other fails the lookup test.
// Handlers holds the names of the click handlers the page's class must register.
struct Entry {
    std::string Page;
    std::function<std::shared_ptr<Kit::Page>()> Make;
    std::function<Fields(Kit::Page&)> FieldsOf;
    std::vector<Named> Elements;
    std::vector<std::string> Handlers;
};

// The page's named-element fields, in declaration order.
template <class P, class... M>
std::function<Fields(Kit::Page&)> FieldsIn(M... members) {
    // The lambda copies the member pointers, so the returned function outlives this call. The cast
    // is unchecked, so the function must only be given a page of class P, as each catalogue row
    // pairs it with Maker<P>. Each member converts to shared_ptr<ObjectBase> in the braced list,
    // which keeps the argument order.
    return [=](Kit::Page& page) {
        auto& typed = static_cast<P&>(page);
        return Fields{(typed.*members)...};
    };
}

template <class P>
std::function<std::shared_ptr<Kit::Page>()> Maker() {
    // Each call makes a fresh page, which EveryConstructionBuildsItsOwnElements relies on to
    // compare two instances.
    return [] { return std::make_shared<P>(); };
}

// The class labels of the catalogue.
const Runtime::Type* const Header = &Kit::Label::ClassType();
const Runtime::Type* const Control = &Kit::Button::ClassType();
const Runtime::Type* const TextEntry = &Kit::Entry::ClassType();

// Rebuilt on each call, so every test gets its own rows. TimedProgressPage and OrphanFormPage list
// no handlers, so they must have no clicked buttons at all. ResourceTextListPage lists
// TextListControl1 before its header, and its Elements row mirrors that field order.
std::vector<Entry> Catalogue() {
    return {
        {"StartPage",
         Maker<StartPage>(),
         FieldsIn<StartPage>(&StartPage::CommonHeader, &StartPage::StartControl1,
                             &StartPage::StartControl2),
         {{"CommonHeader", Header}, {"StartControl1", Control}, {"StartControl2", Control}},
         {"OnTextListClicked", "OnNextClicked"}},
        {"PreSummaryPage",
         Maker<PreSummaryPage>(),
         FieldsIn<PreSummaryPage>(&PreSummaryPage::CommonHeader, &PreSummaryPage::MainControl),
         {{"CommonHeader", Header}, {"MainControl", Control}},
         {"OnSummaryClicked"}},
        {"SessionSummaryPage",
         Maker<SessionSummaryPage>(),
         FieldsIn<SessionSummaryPage>(
             &SessionSummaryPage::CommonHeader, &SessionSummaryPage::sessionText1Entry,
             &SessionSummaryPage::sessionText2Entry, &SessionSummaryPage::sessionText3Entry,
             &SessionSummaryPage::sessionText4Entry, &SessionSummaryPage::sessionTimeEntry,
             &SessionSummaryPage::MainControl, &SessionSummaryPage::ExtraControl),
         {{"CommonHeader", Header},
          {"sessionText1Entry", TextEntry},
          {"sessionText2Entry", TextEntry},
          {"sessionText3Entry", TextEntry},
          {"sessionText4Entry", TextEntry},
          {"sessionTimeEntry", TextEntry},
          {"MainControl", Control},
          {"ExtraControl", Control}},
         {"OnNextClicked", "OnStartClicked"}},
        {"PostSummaryPage",
         Maker<PostSummaryPage>(),
         FieldsIn<PostSummaryPage>(&PostSummaryPage::CommonHeader, &PostSummaryPage::MainControl),
         {{"CommonHeader", Header}, {"MainControl", Control}},
         {"OnNextClicked"}},
        {"PreProgressPage",
         Maker<PreProgressPage>(),
         FieldsIn<PreProgressPage>(&PreProgressPage::CommonHeader, &PreProgressPage::MainControl),
         {{"CommonHeader", Header}, {"MainControl", Control}},
         {"OnProgressClicked"}},
        {"TimedProgressPage",
         Maker<TimedProgressPage>(),
         FieldsIn<TimedProgressPage>(&TimedProgressPage::CommonHeader,
                                     &TimedProgressPage::progressBar),
         {{"CommonHeader", Header}, {"progressBar", &Kit::ProgressBar::ClassType()}},
         {}},
        {"ProgressOutcomePage0",
         Maker<ProgressOutcomePage0>(),
         FieldsIn<ProgressOutcomePage0>(&ProgressOutcomePage0::CommonHeader,
                                        &ProgressOutcomePage0::OutcomeZeroControl1,
                                        &ProgressOutcomePage0::OutcomeZeroControl2),
         {{"CommonHeader", Header},
          {"OutcomeZeroControl1", Control},
          {"OutcomeZeroControl2", Control}},
         {"OnTextListClicked", "OnProgressClicked", "OnSummaryClicked"}},
        {"ProgressOutcomePage1",
         Maker<ProgressOutcomePage1>(),
         FieldsIn<ProgressOutcomePage1>(&ProgressOutcomePage1::CommonHeader,
                                        &ProgressOutcomePage1::OutcomeControl,
                                        &ProgressOutcomePage1::ExtraControl),
         {{"CommonHeader", Header}, {"OutcomeControl", Control}, {"ExtraControl", Control}},
         {"OnProgressClicked", "OnFinishClicked"}},
        {"ProgressOutcomePage2",
         Maker<ProgressOutcomePage2>(),
         FieldsIn<ProgressOutcomePage2>(&ProgressOutcomePage2::CommonHeader,
                                        &ProgressOutcomePage2::OutcomeControl,
                                        &ProgressOutcomePage2::ExtraControl),
         {{"CommonHeader", Header}, {"OutcomeControl", Control}, {"ExtraControl", Control}},
         {"OnProgressClicked", "OnFinishClicked"}},
        {"ProgressOutcomePage3",
         Maker<ProgressOutcomePage3>(),
         FieldsIn<ProgressOutcomePage3>(&ProgressOutcomePage3::CommonHeader,
                                        &ProgressOutcomePage3::OutcomeControl),
         {{"CommonHeader", Header}, {"OutcomeControl", Control}},
         {"OnNextClicked"}},
        {"ProgressOutcomePage4",
         Maker<ProgressOutcomePage4>(),
         FieldsIn<ProgressOutcomePage4>(&ProgressOutcomePage4::CommonHeader,
                                        &ProgressOutcomePage4::OutcomeControl),
         {{"CommonHeader", Header}, {"OutcomeControl", Control}},
         {"OnNextClicked"}},
        {"ResourceTextListPage",
         Maker<ResourceTextListPage>(),
         FieldsIn<ResourceTextListPage>(
             &ResourceTextListPage::TextListControl1, &ResourceTextListPage::CommonHeader,
             &ResourceTextListPage::textList, &ResourceTextListPage::TextListControl2),
         {{"TextListControl1", Control},
          {"CommonHeader", Header},
          {"textList", &Kit::ListView::ClassType()},
          {"TextListControl2", Control}},
         {"OnStartClicked", "OnSecondStartClicked"}},
        {"OrphanPage",
         Maker<OrphanPage>(),
         FieldsIn<OrphanPage>(&OrphanPage::CommonHeader, &OrphanPage::MainControl),
         {{"CommonHeader", Header}, {"MainControl", Control}},
         {"OnNextClicked"}},
        {"OrphanFollowUpPage",
         Maker<OrphanFollowUpPage>(),
         FieldsIn<OrphanFollowUpPage>(&OrphanFollowUpPage::CommonHeader,
                                      &OrphanFollowUpPage::OutcomeControl),
         {{"CommonHeader", Header}, {"OutcomeControl", Control}},
         {"OnSummaryClicked"}},
        {"OrphanFormPage",
         Maker<OrphanFormPage>(),
         FieldsIn<OrphanFormPage>(&OrphanFormPage::FormElement1, &OrphanFormPage::FormElement2,
                                  &OrphanFormPage::sessionText1Entry, &OrphanFormPage::FormElement4,
                                  &OrphanFormPage::FormElement5, &OrphanFormPage::FormElement6),
         {{"FormElement1", &Kit::DatePicker::ClassType()},
          {"FormElement2", &Kit::Picker::ClassType()},
          {"sessionText1Entry", TextEntry},
          {"FormElement4", &Kit::Switch::ClassType()},
          {"FormElement5", &Kit::Picker::ClassType()},
          {"FormElement6", &Kit::Image::ClassType()}},
         {}},
    };
}

// Each test runs in the PageTest fixture, so every page is built under its setup.
class CatalogueTest : public PageTest {};

TEST_F(CatalogueTest, EveryPageHoldsItsNamedElementsInLookupOrder) {
    for (const Entry& entry : Catalogue()) {
        SCOPED_TRACE(entry.Page);
        const auto page = entry.Make();
        // A class name is the page name prefixed with "Tallowbrook.", and every page derives
        // directly from ContentPage rather than from another page class.
        EXPECT_EQ(page->GetType().Name(), "Tallowbrook." + entry.Page);
        EXPECT_EQ(page->GetType().BaseType(), &Kit::ContentPage::ClassType());

        const Fields fields = entry.FieldsOf(*page);
        // ASSERT ends the whole test at the first page whose field count differs from Elements, so
        // the index loop never reads past Elements. Pages later in the catalogue then go
        // unchecked.
        ASSERT_EQ(fields.size(), entry.Elements.size());
        const auto scope = Kit::NameScope::GetNameScope(*page);
        // Without a name scope no lookup below could be made, so this also ends the test.
        ASSERT_NE(scope, nullptr);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Named& named = entry.Elements[i];
            ASSERT_NE(fields[i], nullptr) << named.Name;
            EXPECT_EQ(&fields[i]->GetType(), named.Class) << named.Name;
            // The scope must return the very object held in the field, not just one with the same
            // name and class.
            EXPECT_EQ(scope->FindByName(named.Name), fields[i]) << named.Name;
        }
    }
}

TEST_F(CatalogueTest, LayoutsNameNothingElse) {
    for (const Entry& entry : Catalogue()) {
        SCOPED_TRACE(entry.Page);
        const auto page = entry.Make();
        std::vector<std::string> expected;
        for (const Named& named : entry.Elements) {
            expected.push_back(named.Name);
        }
        // Both lists are sorted, so order is ignored but the counts of each name must match. A
        // name reported twice, or one not in the catalogue, fails.
        std::vector<std::string> named = NamedElements(*page);
        std::sort(expected.begin(), expected.end());
        std::sort(named.begin(), named.end());
        EXPECT_EQ(named, expected);
    }
}

TEST_F(CatalogueTest, LayoutsWireExactlyTheCataloguedHandlersOncePerButton) {
    for (const Entry& entry : Catalogue()) {
        SCOPED_TRACE(entry.Page);
        // Each catalogued handler must be registered for the page's class in the type registry.
        // The page made here is used only for its type.
        const Kit::ClassInfo& info = Kit::TypeRegistry::Instance().InfoFor(entry.Make()->GetType());
        for (const std::string& handler : entry.Handlers) {
            EXPECT_NE(info.FindHandler(handler), nullptr) << handler;
        }
        const auto page = entry.Make();
        std::size_t wired = 0;
        std::vector<std::string> texts;
        for (const auto& button : ElementsOf<Kit::Button>(*page)) {
            // Every button must have exactly one clicked subscriber. Summing the counts and
            // comparing the sum with the handler count then ties the number of buttons to the
            // number of catalogued handlers, though not which handler each button calls.
            EXPECT_EQ(button->Clicked.Count(), 1u) << button->Text().value_or("");
            wired += button->Clicked.Count();
            texts.push_back(button->Text().value_or(""));
        }
        EXPECT_EQ(wired, entry.Handlers.size());
        // The driver taps a button by its text.
        std::sort(texts.begin(), texts.end());
        // After sorting, adjacent_find returns the first pair of equal neighbours. Any two buttons
        // with the same text therefore fail, including two without text, since a missing text
        // counts as "".
        EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
    }
}

TEST_F(CatalogueTest, EveryConstructionBuildsItsOwnElements) {
    for (const Entry& entry : Catalogue()) {
        SCOPED_TRACE(entry.Page);
        const auto first = entry.Make();
        const auto second = entry.Make();
        const Fields a = entry.FieldsOf(*first);
        const Fields b = entry.FieldsOf(*second);
        // A field shared between instances, such as one built once and reused, would be the same
        // pointer on both pages and fail here.
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NE(a[i], b[i]) << entry.Elements[i].Name;
        }
    }
}

}  // namespace
}  // namespace Tallowbrook
