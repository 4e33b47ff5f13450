#pragma once
// The first page: the app's logo and banner, and the ways on to the text list and to the
// session summary.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class StartPage : public Kit::ContentPage {
    TB_OBJECT(StartPage, Kit::ContentPage, "Tallowbrook.StartPage")

public:
    // The two images that every start page asks the kit for.
    static constexpr char LogoImage[] = "Tallowbrook.iOS.images.logo.png";
    static constexpr char BannerImage[] = "Tallowbrook.iOS.images.banner.png";

    // Loads the layout and looks up the named elements, then requests the two images and reads
    // the platform's launch state; throws only what the load or a lookup throws.
    StartPage();

    // Click: pushes a new ResourceTextListPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnTextListClicked(const Runtime::Object& sender, const Kit::EventArgs& e);
    // Click: pushes a new PreSummaryPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnNextClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::Button> StartControl1;
    std::shared_ptr<Kit::Button> StartControl2;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
