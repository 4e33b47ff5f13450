#pragma once
// The outcome page of odd runs: another run, or finish the session and see the summary.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class ProgressOutcomePage1 : public Kit::ContentPage {
    TB_OBJECT(ProgressOutcomePage1, Kit::ContentPage, "Tallowbrook.ProgressOutcomePage1")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    ProgressOutcomePage1();

    // Click: pushes a new TimedProgressPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnProgressClicked(const Runtime::Object& sender, const Kit::EventArgs& e);
    // Click: resets the session, then pushes a new SessionSummaryPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnFinishClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> OutcomeControl;
    std::shared_ptr<Kit::Button> ExtraControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
