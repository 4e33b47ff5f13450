#pragma once
// The page before the session summary: one step on to the summary.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class PreSummaryPage : public Kit::ContentPage {
    TB_OBJECT(PreSummaryPage, Kit::ContentPage, "Tallowbrook.PreSummaryPage")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    PreSummaryPage();

    // Click: pushes a new SessionSummaryPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnSummaryClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> MainControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
