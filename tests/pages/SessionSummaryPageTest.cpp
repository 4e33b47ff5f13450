// The summary: the session texts, and the session time or, once it is old, the time now.

#include <chrono>
#include <memory>

#include "PageFixture.h"
#include "pages/SessionSummaryPage.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DateTimeFormatting.h"

namespace Tallowbrook {
namespace {

// Restores SessionTime before the base teardown, because the tests here set it directly.
class SessionSummaryPageTest : public PageTest {
protected:
    void TearDown() override {
        SessionState::SessionTime = Runtime::DateTime::MinValue();
        PageTest::TearDown();
    }

    static std::string Formatted(const Runtime::DateTime& time) {
        // Expected and shown times go through the same pattern, so each check compares displayed
        // text rather than DateTime values.
        return Runtime::FormatDateTime(time, "F");
    }
};

TEST_F(SessionSummaryPageTest, WithNoRecordedTimeShowsNowAndTheSessionTexts) {
    SessionState::SessionText1 = "one";
    SessionState::SessionText2 = "two";
    SessionState::SessionText3 = "";
    const auto page = std::make_shared<SessionSummaryPage>();
    // With SessionTime never set, the page shows the current time. The virtual clock does not move
    // between construction and this read, so Now() matches.
    EXPECT_EQ(page->sessionTimeEntry->Text(), Formatted(Runtime::DateTime::Now()));
    EXPECT_EQ(page->sessionText1Entry->Text(), "one");
    EXPECT_EQ(page->sessionText2Entry->Text(), "two");
    EXPECT_EQ(page->sessionText3Entry->Text(), "");
    // Text 4 was left as the reset set it, so the page shows InitialSessionText.
    EXPECT_EQ(page->sessionText4Entry->Text(), InitialSessionText);
}

TEST_F(SessionSummaryPageTest, ARecentSessionTimeIsShownUntilTheWindowHasPassed) {
    struct Case {
        double MinutesAgo;
        bool ShowsSessionTime;
    };
    // The window is inclusive at 15 minutes: a time 15 minutes back is still shown, while one
    // 15.001 minutes back gives way to now.
    const Case cases[] = {{0.0, true}, {14.0, true}, {15.0, true}, {15.001, false}, {60.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MinutesAgo);
        // Now is read once, so the stored time and the expected fallback refer to the same
        // instant.
        const Runtime::DateTime now = Runtime::DateTime::Now();
        SessionState::SessionTime = now.AddMinutes(-c.MinutesAgo);
        const auto page = std::make_shared<SessionSummaryPage>();
        EXPECT_EQ(page->sessionTimeEntry->Text(),
                  Formatted(c.ShowsSessionTime ? SessionState::SessionTime : now));
    }
}

TEST_F(SessionSummaryPageTest, EachPageShowsTheTimeOfItsOwnConstruction) {
    const auto first = std::make_shared<SessionSummaryPage>();
    const auto shown = first->sessionTimeEntry->Text();
    // Three virtual minutes change the formatted time, while the first page keeps the text it
    // showed at its construction.
    Advance(std::chrono::minutes(3));
    const auto second = std::make_shared<SessionSummaryPage>();
    EXPECT_EQ(first->sessionTimeEntry->Text(), shown);
    EXPECT_EQ(second->sessionTimeEntry->Text(), Formatted(Runtime::DateTime::Now()));
    EXPECT_NE(second->sessionTimeEntry->Text(), shown);
}

}  // namespace
}  // namespace Tallowbrook
