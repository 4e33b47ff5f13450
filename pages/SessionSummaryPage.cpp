/*
 * Fills a summary from the session when the page is made: four texts copied as they are, and a
 * time chosen by comparing the session time plus a fifteen-minute window against now. Its buttons
 * push PostSummaryPage or a fresh StartPage modally; the entries are set only in the constructor,
 * so a later session change shows only on a newly made page.
 */
#include "pages/SessionSummaryPage.h"

#include <memory>
#include <string>

#include "app/SessionState.h"
#include "pages/PostSummaryPage.h"
#include "pages/StartPage.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DateTimeFormatting.h"

namespace Tallowbrook {

SessionSummaryPage::SessionSummaryPage() {
    InitializeComponent();

    // Compared as they are, local or not; strictly earlier, so a limit of exactly now still
    // shows the session time.
    const Runtime::DateTime limit = SessionState::SessionTime.AddMinutes(SessionRecentWindow);
    std::string timeText;
    // Example: a session time of 10:00 gives a limit of 10:15; at 10:14 the page shows 10:00, and
    // at 10:16 it shows the current time.
    if (limit < Runtime::DateTime::Now()) {
        // Now is read a second time for the text, so the shown time can be a moment later than the
        // one compared.
        timeText = Runtime::FormatDateTime(Runtime::DateTime::Now(), TimeFormat);
    } else {
        timeText = Runtime::FormatDateTime(SessionState::SessionTime, TimeFormat);
    }

    sessionTimeEntry->SetText(timeText);
    sessionText2Entry->SetText(SessionState::SessionText2);
    sessionText1Entry->SetText(SessionState::SessionText1);
    sessionText3Entry->SetText(SessionState::SessionText3);
    sessionText4Entry->SetText(SessionState::SessionText4);
}

Runtime::AsyncVoid SessionSummaryPage::OnNextClicked(const Runtime::Object&,
                                                     const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<PostSummaryPage>());
}

Runtime::AsyncVoid SessionSummaryPage::OnStartClicked(const Runtime::Object&,
                                                      const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<StartPage>());
}

void SessionSummaryPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    sessionText1Entry = Kit::FindByName<Kit::Entry>(*this, "sessionText1Entry");
    sessionText2Entry = Kit::FindByName<Kit::Entry>(*this, "sessionText2Entry");
    sessionText3Entry = Kit::FindByName<Kit::Entry>(*this, "sessionText3Entry");
    sessionText4Entry = Kit::FindByName<Kit::Entry>(*this, "sessionText4Entry");
    sessionTimeEntry = Kit::FindByName<Kit::Entry>(*this, "sessionTimeEntry");
    MainControl = Kit::FindByName<Kit::Button>(*this, "MainControl");
    ExtraControl = Kit::FindByName<Kit::Button>(*this, "ExtraControl");
}

}  // namespace Tallowbrook
