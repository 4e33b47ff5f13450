/*
 * Builds the form page from its class's layout and keeps references to its six named elements. It
 * declares no handlers, which matches its registration without any.
 */
#include "pages/OrphanFormPage.h"

#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"

namespace Tallowbrook {

OrphanFormPage::OrphanFormPage() {
    InitializeComponent();
}

void OrphanFormPage::InitializeComponent() {
    // Each lookup uses the name the layout gives the element, so renaming an element in the layout
    // needs the same change here.
    Kit::LayoutLoader::Load(*this, ClassType());
    FormElement1 = Kit::FindByName<Kit::DatePicker>(*this, "FormElement1");
    FormElement2 = Kit::FindByName<Kit::Picker>(*this, "FormElement2");
    sessionText1Entry = Kit::FindByName<Kit::Entry>(*this, "sessionText1Entry");
    FormElement4 = Kit::FindByName<Kit::Switch>(*this, "FormElement4");
    FormElement5 = Kit::FindByName<Kit::Picker>(*this, "FormElement5");
    FormElement6 = Kit::FindByName<Kit::Image>(*this, "FormElement6");
}

}  // namespace Tallowbrook
