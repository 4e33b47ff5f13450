/*
 * Hosts one kit application and turns the application's lifecycle messages into its start, sleep
 * and resume calls.
 */
#include "platform/ios/FormsApplicationDelegate.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Ios {

bool FormsApplicationDelegate::FinishedLaunching(UIApplication&, const LaunchOptions&) {
    return launchAnswer_;
}

void FormsApplicationDelegate::OnActivated(UIApplication&) {
    // started_ makes SendStart run once, so later activations such as those from EnterForeground
    // do nothing here. An activation before LoadApplication leaves started_ unset, so a later
    // activation still starts the application.
    if (application_ && !started_) {
        started_ = true;
        application_->SendStart();
    }
}

void FormsApplicationDelegate::DidEnterBackground(UIApplication&) {
    // Without a loaded application, the background and foreground messages are ignored.
    if (application_) {
        application_->SendSleep();
    }
}

void FormsApplicationDelegate::WillEnterForeground(UIApplication&) {
    if (application_) {
        application_->SendResume();
    }
}

void FormsApplicationDelegate::LoadApplication(std::shared_ptr<Kit::Application> application) {
    if (!application) {
        throw Runtime::ArgumentNullException("Value cannot be null. (Parameter 'application')");
    }
    application_ = std::move(application);
}

}  // namespace Ios
