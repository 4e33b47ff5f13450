#pragma once
// The outcome page for run number 3: leads on to the general outcome page.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class ProgressOutcomePage3 : public Kit::ContentPage {
    TB_OBJECT(ProgressOutcomePage3, Kit::ContentPage, "Tallowbrook.ProgressOutcomePage3")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    ProgressOutcomePage3();

    // Click: pushes a new ProgressOutcomePage0 modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnNextClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> OutcomeControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
