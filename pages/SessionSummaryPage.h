#pragma once
// The session summary: the four session texts and a time, computed once when the page is made.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/Entry.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class SessionSummaryPage : public Kit::ContentPage {
    TB_OBJECT(SessionSummaryPage, Kit::ContentPage, "Tallowbrook.SessionSummaryPage")

public:
    // Minutes after the session time during which the page still shows that time; once they
    // are over it shows the current time instead.
    static constexpr double SessionRecentWindow = 15.0;
    // Full date and long time in the current culture's conventions.
    static constexpr char TimeFormat[] = "F";

    // Loads the layout, looks up the named elements and fills them from the session; throws
    // what the load, a lookup or the formatting throws.
    SessionSummaryPage();

    // Click: pushes a new PostSummaryPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnNextClicked(const Runtime::Object& sender, const Kit::EventArgs& e);
    // Click: pushes a new StartPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnStartClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Entry> sessionText1Entry;
    std::shared_ptr<Kit::Entry> sessionText2Entry;
    std::shared_ptr<Kit::Entry> sessionText3Entry;
    std::shared_ptr<Kit::Entry> sessionText4Entry;
    std::shared_ptr<Kit::Entry> sessionTimeEntry;
    std::shared_ptr<Kit::Button> MainControl;
    std::shared_ptr<Kit::Button> ExtraControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
