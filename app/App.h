#pragma once
// The application object: loads the application layout (shared resources) and shows a new start
// page as its main page. The kit owns it for the life of the process.

#include "platform/kit/Application.h"

namespace Tallowbrook {

class App : public Kit::Application {
    TB_OBJECT(App, Kit::Application, "Tallowbrook.App")

public:
    // Throws what the layout load or the start page's construction throws.
    App();

protected:
    // Nothing of the app runs when it starts, sleeps or resumes; nothing is saved or restored.
    void OnStart() override {}
    void OnSleep() override {}
    void OnResume() override {}

private:
    void InitializeComponent();
};

}  // namespace Tallowbrook
