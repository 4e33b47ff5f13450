#pragma once
// The UI kit's application delegate on iOS: the base of an app's delegate. It hosts the kit
// application that the app loads and answers the delegate messages on the app's behalf.

#include <memory>

#include "platform/ios/UIApplicationDelegate.h"
#include "platform/kit/Application.h"

namespace Ios {

class FormsApplicationDelegate : public UIApplicationDelegate {
    TB_OBJECT(FormsApplicationDelegate, UIApplicationDelegate, "Ios.FormsApplicationDelegate")

public:
    // The name under which the class is exported to the platform.
    static constexpr char RegisteredClassName[] =
        "Xamarin_Forms_Platform_iOS_FormsApplicationDelegate";

    FormsApplicationDelegate() = default;

    // Answers whether the launch went well: true unless a derived class set another answer. An
    // app's delegate calls it last and returns its answer.
    bool FinishedLaunching(UIApplication& application, const LaunchOptions& launchOptions) override;
    // The hosted application's lifecycle: it starts on the first activation, sleeps in the
    // background and resumes when it comes back.
    void OnActivated(UIApplication& application) override;
    void DidEnterBackground(UIApplication& application) override;
    void WillEnterForeground(UIApplication& application) override;

    // Makes the kit host application: it is kept for the life of the delegate and the front end
    // shows its main page. Throws ArgumentNullException for nullptr.
    void LoadApplication(std::shared_ptr<Kit::Application> application);
    // The hosted application; nullptr until one is loaded.
    const std::shared_ptr<Kit::Application>& LoadedApplication() const { return application_; }

protected:
    // Sets what FinishedLaunching answers, so that a delegate can be shown to pass it on.
    void SetLaunchAnswer(bool answer) { launchAnswer_ = answer; }

private:
    std::shared_ptr<Kit::Application> application_;
    bool launchAnswer_ = true;
    bool started_ = false;
};

}  // namespace Ios
