#pragma once
// The outcome page for run numbers other than 1 to 4: text list, another run or the summary.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class ProgressOutcomePage0 : public Kit::ContentPage {
    TB_OBJECT(ProgressOutcomePage0, Kit::ContentPage, "Tallowbrook.ProgressOutcomePage0")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    ProgressOutcomePage0();

    // Click: pushes a new ResourceTextListPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnTextListClicked(const Runtime::Object& sender, const Kit::EventArgs& e);
    // Click: pushes a new TimedProgressPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnProgressClicked(const Runtime::Object& sender, const Kit::EventArgs& e);
    // Click: pushes a new SessionSummaryPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnSummaryClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> OutcomeZeroControl1;
    std::shared_ptr<Kit::Button> OutcomeZeroControl2;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
