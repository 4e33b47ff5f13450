#pragma once
// A form page that nothing opens: dates, choices, a name and a switch, with their input checks.

#include <memory>

#include "platform/kit/ContentPage.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Image.h"
#include "platform/kit/Picker.h"
#include "platform/kit/Switch.h"

namespace Tallowbrook {

class OrphanFormPage : public Kit::ContentPage {
    TB_OBJECT(OrphanFormPage, Kit::ContentPage, "Tallowbrook.OrphanFormPage")

public:
    // Loads the layout and looks up the named elements; throws what the load or a lookup throws.
    OrphanFormPage();

    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::DatePicker> FormElement1;
    std::shared_ptr<Kit::Picker> FormElement2;
    std::shared_ptr<Kit::Entry> sessionText1Entry;
    std::shared_ptr<Kit::Switch> FormElement4;
    std::shared_ptr<Kit::Picker> FormElement5;
    std::shared_ptr<Kit::Image> FormElement6;

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
