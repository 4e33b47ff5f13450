#pragma once
// The app's application delegate, exported to the platform as "AppDelegate": the launch
// initialises the kits, configures image logging and hands a new App to the UI kit.

#include "platform/ios/FormsApplicationDelegate.h"

namespace Tallowbrook {

class AppDelegate : public Ios::FormsApplicationDelegate {
    TB_OBJECT(AppDelegate, Ios::FormsApplicationDelegate, "Tallowbrook.AppDelegate")

public:
    // The name under which the platform finds the class.
    static constexpr char RegisteredClassName[] = "AppDelegate";

    AppDelegate() = default;

    // The launch, unguarded: a failure of any step leaves here. Answers the base's answer.
    bool FinishedLaunching(Ios::UIApplication& application,
                           const Ios::LaunchOptions& launchOptions) override;
};

}  // namespace Tallowbrook
