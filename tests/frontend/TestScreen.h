// A small hand-built application for the front end's tests: one form page made of kit controls
// only, and the counters its handlers move.
#pragma once

#include <memory>
#include <string>

#include "platform/kit/Application.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/TextChangedEventArgs.h"
#include "platform/runtime/VirtualClock.h"

namespace FrontendTests {

class FormPage : public Kit::ContentPage {
    TB_OBJECT(FormPage, Kit::ContentPage, "Tests.FormPage")

public:
    FormPage() = default;
};

class NextPage : public Kit::ContentPage {
    TB_OBJECT(NextPage, Kit::ContentPage, "Tests.NextPage")

public:
    NextPage() = default;
};

// Owns the application and the virtual clock for one test; restores the real clock after.
class TestScreen {
public:
    TestScreen();
    ~TestScreen();
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

    std::shared_ptr<Kit::Application> App = std::make_shared<Kit::Application>();
    std::shared_ptr<FormPage> Form = std::make_shared<FormPage>();
    int Clicks = 0;
    int Taps = 0;

    // Handlers the page's controls are wired to.
    void OnContinue(const Runtime::Object& sender, const Kit::EventArgs& args);
    void OnLater(const Runtime::Object& sender, const Kit::EventArgs& args);
    void OnCount(const Runtime::Object& sender, const Kit::EventArgs& args);
    void OnExplode(const Runtime::Object& sender, const Kit::EventArgs& args);
    void OnTapped(const Runtime::Object& sender, const Kit::EventArgs& args);
    // Keeps the code entry to four characters, as a length limit would.
    void OnCodeChanged(const Runtime::Object& sender, const Kit::TextChangedEventArgs& args);

private:
    void Build();
};

}  // namespace FrontendTests
