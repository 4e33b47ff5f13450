#pragma once
// The page after the session summary: one step on towards the timed step.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class PostSummaryPage : public Kit::ContentPage {
    TB_OBJECT(PostSummaryPage, Kit::ContentPage, "Tallowbrook.PostSummaryPage")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    PostSummaryPage();

    // Click: pushes a new PreProgressPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnNextClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> MainControl;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
