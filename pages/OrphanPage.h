#pragma once
// A page that nothing opens: one step on to its follow-up page.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class OrphanPage : public Kit::ContentPage {
    TB_OBJECT(OrphanPage, Kit::ContentPage, "Tallowbrook.OrphanPage")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    OrphanPage();

    // Click: pushes a new OrphanFollowUpPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnNextClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> MainControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
