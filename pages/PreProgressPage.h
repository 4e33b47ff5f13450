#pragma once
// The page before the timed step: a rating row and the button that starts the step.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class PreProgressPage : public Kit::ContentPage {
    TB_OBJECT(PreProgressPage, Kit::ContentPage, "Tallowbrook.PreProgressPage")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    PreProgressPage();

    // Click: pushes a new TimedProgressPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnProgressClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> MainControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
