#pragma once
// Lists the text shipped inside the app, then the platform service's answer; both read once,
// when the page is made.

#include <memory>

#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Label.h"
#include "platform/kit/ListView.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/AsyncVoid.h"

namespace Tallowbrook {

class ResourceTextListPage : public Kit::ContentPage {
    TB_OBJECT(ResourceTextListPage, Kit::ContentPage, "Tallowbrook.ResourceTextListPage")

public:
    // The shipped text (resources/text/notes.txt).
    static constexpr char TextResourceName[] = "Tallowbrook.iOS.text.notes.txt";
    // The first row when the text cannot be read.
    static constexpr char InitialText[] = "No text available.";

    // Loads the layout, looks up the named elements and fills the list. A text that cannot be
    // read leaves the initial text in its row; throws what the load, a lookup or the platform
    // service throws (NullReferenceException when no service is registered).
    ResourceTextListPage();

    // Click: pushes a new StartPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnStartClicked(const Runtime::Object& sender, const Kit::EventArgs& e);
    // Click: pushes a new StartPage modally;
    // a failure is raised on the main loop.
    Runtime::AsyncVoid OnSecondStartClicked(const Runtime::Object& sender, const Kit::EventArgs& e);

    // The assembly that defines the page, whose text it lists: the app's own unless another was
    // put in its place (tests read other texts through it). nullptr restores the app's own.
    static const Runtime::Assembly& DefiningAssembly();
    static void SetDefiningAssembly(const Runtime::Assembly* assembly);

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Button> TextListControl1;
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::ListView> textList;
    std::shared_ptr<Kit::Button> TextListControl2;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
