// The twenty click handlers: each pushes a new instance of its target page, whether the person
// taps its button or it is called with any sender; the finish handlers reset the session first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "PageTree.h"
#include "pages/OrphanFollowUpPage.h"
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

namespace Tallowbrook {
namespace {

// One handler row. Page and Handler are names for tracing, and ButtonText is the text of the
// button that raises the handler. Call invokes the handler directly with a null sender and empty
// EventArgs. Target is the class the pushed page must have, and Resets says whether the session
// must be reset first.
struct HandlerCase {
    std::string Page;
    std::string Handler;
    std::string ButtonText;
    std::function<std::shared_ptr<Kit::Page>()> Make;
    std::function<void(Kit::Page&)> Call;
    const Runtime::Type* Target;
    bool Resets;
};

// A row of the handler table: page, handler, the text of the button that raises it, target.
#define TB_HANDLER(P, H, TEXT, TARGET, RESETS)                                          \
    HandlerCase {                                                                       \
#P, #H, TEXT, [] { return std::make_shared<P>(); },                                   \
            [](Kit::Page& page) { static_cast<P&>(page).H(nullptr, Kit::EventArgs()); },      \
            &TARGET::ClassType(), RESETS \
    }

const std::vector<HandlerCase>& Handlers() {
    // A function-local static builds the table once, on first use, and shares it across tests; the
    // row lambdas capture nothing. Of the 20 rows, only the two OnFinishClicked rows reset the
    // session.
    static const std::vector<HandlerCase> cases{
        TB_HANDLER(OrphanPage, OnNextClicked, "Continue", OrphanFollowUpPage, false),
        TB_HANDLER(PreProgressPage, OnProgressClicked, "Start progress", TimedProgressPage, false),
        TB_HANDLER(SessionSummaryPage, OnNextClicked, "Continue", PostSummaryPage, false),
        TB_HANDLER(SessionSummaryPage, OnStartClicked, "Back to start", StartPage, false),
        TB_HANDLER(ProgressOutcomePage4, OnNextClicked, "Continue", ProgressOutcomePage0, false),
        TB_HANDLER(ProgressOutcomePage3, OnNextClicked, "Continue", ProgressOutcomePage0, false),
        TB_HANDLER(ProgressOutcomePage2, OnProgressClicked, "Start progress", TimedProgressPage,
                   false),
        TB_HANDLER(ProgressOutcomePage2, OnFinishClicked, "Finish", SessionSummaryPage, true),
        TB_HANDLER(ProgressOutcomePage1, OnProgressClicked, "Start progress", TimedProgressPage,
                   false),
        TB_HANDLER(ProgressOutcomePage1, OnFinishClicked, "Finish", SessionSummaryPage, true),
        TB_HANDLER(PreSummaryPage, OnSummaryClicked, "Show summary", SessionSummaryPage, false),
        TB_HANDLER(ProgressOutcomePage0, OnTextListClicked, "Text list", ResourceTextListPage,
                   false),
        TB_HANDLER(ProgressOutcomePage0, OnProgressClicked, "Start progress", TimedProgressPage,
                   false),
        TB_HANDLER(ProgressOutcomePage0, OnSummaryClicked, "Show summary", SessionSummaryPage,
                   false),
        TB_HANDLER(PostSummaryPage, OnNextClicked, "Continue", PreProgressPage, false),
        TB_HANDLER(OrphanFollowUpPage, OnSummaryClicked, "Show summary", SessionSummaryPage, false),
        TB_HANDLER(StartPage, OnTextListClicked, "Text list", ResourceTextListPage, false),
        TB_HANDLER(StartPage, OnNextClicked, "Continue", PreSummaryPage, false),
        TB_HANDLER(ResourceTextListPage, OnStartClicked, "Back to start", StartPage, false),
        TB_HANDLER(ResourceTextListPage, OnSecondStartClicked, "Start again", StartPage, false),
    };
    return cases;
}

#undef TB_HANDLER

class NavigationTest : public PageTest {
protected:
    // A session that a reset would visibly undo.
    static void ChangeSession() {
        // Moves three SessionState fields away from their reset values so that ExpectSessionReset
        // can tell a reset from no reset.
        SessionState::SessionText1 = "typed";
        SessionState::SessionText4 = "typed";
        SessionState::ProgressRunCounter = 2;
    }

    // After a reset, both texts must equal InitialSessionText and the counter must be 0. Otherwise
    // they must still hold what ChangeSession wrote.
    static void ExpectSessionReset(bool reset) {
        EXPECT_EQ(SessionState::SessionText1, reset ? InitialSessionText : "typed");
        EXPECT_EQ(SessionState::SessionText4, reset ? InitialSessionText : "typed");
        EXPECT_EQ(SessionState::ProgressRunCounter, reset ? 0 : 2);
    }
};

TEST_F(NavigationTest, TappingEachButtonPushesANewTargetPage) {
    for (const HandlerCase& c : Handlers()) {
        SCOPED_TRACE(c.Page + "." + c.Handler);
        ChangeSession();
        const auto page = c.Make();
        // The button is found by its shown text and clicked, so the layout's wiring is exercised
        // and not only the handler.
        const auto button = ButtonWithText(*page, c.ButtonText);
        ASSERT_NE(button, nullptr);
        // Pages pile up across rows, so the size is taken fresh before each click.
        const std::size_t before = Stack().size();

        button->SendClicked();

        ASSERT_EQ(Stack().size(), before + 1);
        EXPECT_EQ(&TopClass(), c.Target);
        // The pushed page must be a new instance, never the page that raised the click.
        EXPECT_NE(Stack().back(), page);
        ExpectSessionReset(c.Resets);
        // Running the loop after the checks shows that the click queued no second push.
        Loop().RunUntilIdle();
        EXPECT_EQ(Stack().size(), before + 1);
    }
}

TEST_F(NavigationTest, AnySenderGivesTheSameRun) {
    for (const HandlerCase& c : Handlers()) {
        SCOPED_TRACE(c.Page + "." + c.Handler);
        const auto page = c.Make();
        const std::size_t before = Stack().size();
        // With a null sender, the handler must still make the same push, so no handler may depend
        // on its sender.
        c.Call(*page);
        ASSERT_EQ(Stack().size(), before + 1);
        EXPECT_EQ(&TopClass(), c.Target);
        Loop().RunUntilIdle();
    }
}

// Two clicks before the loop runs push two separate PreSummaryPage instances, with nothing merging
// the second tap. Stack holds only pushed pages, so its first entry is the first push, and the
// main page stays the start page.
TEST_F(NavigationTest, TwoQuickTapsPushTwoNewPages) {
    const auto start = App->MainPage();
    const auto next = ButtonWithText(*start, "Continue");
    next->SendClicked();
    next->SendClicked();
    Loop().RunUntilIdle();
    ASSERT_EQ(Stack().size(), 2u);
    EXPECT_NE(Stack()[0], Stack()[1]);
    EXPECT_EQ(&Stack()[0]->GetType(), &PreSummaryPage::ClassType());
    EXPECT_EQ(&Stack()[1]->GetType(), &PreSummaryPage::ClassType());
    EXPECT_EQ(App->MainPage(), start);
}

// The reset must come before the summary page is built, so all four of its entries must show
// InitialSessionText. Fields 2 and 3 are set here because ChangeSession never touches them.
TEST_F(NavigationTest, FinishResetsBeforeTheSummaryIsBuilt) {
    SessionState::SessionText2 = "typed";
    SessionState::SessionText3 = "typed";
    const auto outcome = std::make_shared<ProgressOutcomePage2>();
    ButtonWithText(*outcome, "Finish")->SendClicked();
    // Returns null unless the top of the stack is a SessionSummaryPage, which the assert catches.
    const auto summary = Top<SessionSummaryPage>();
    ASSERT_NE(summary, nullptr);
    for (const auto& entry : {summary->sessionText1Entry, summary->sessionText2Entry,
                              summary->sessionText3Entry, summary->sessionText4Entry}) {
        EXPECT_EQ(entry->Text(), InitialSessionText);
    }
}

TEST_F(NavigationTest, ReturningToTheStartBuildsANewStartPageOverEverything) {
    const auto list = std::make_shared<ResourceTextListPage>();
    // Both buttons of one list page are clicked in turn, and each builds its own StartPage.
    ButtonWithText(*list, "Back to start")->SendClicked();
    ButtonWithText(*list, "Start again")->SendClicked();
    Loop().RunUntilIdle();
    // Neither button returns to the application's main page. Each pushes a distinct new StartPage
    // on top, so the stack holds two and neither entry is the main page.
    ASSERT_EQ(Stack().size(), 2u);
    EXPECT_NE(Top<StartPage>(), nullptr);
    EXPECT_NE(Stack()[0], App->MainPage());
    EXPECT_NE(Stack()[1], Stack()[0]);
}

}  // namespace
}  // namespace Tallowbrook
