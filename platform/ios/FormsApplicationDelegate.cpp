#include "platform/ios/FormsApplicationDelegate.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Ios {

bool FormsApplicationDelegate::FinishedLaunching(UIApplication&, const LaunchOptions&) {
    return launchAnswer_;
}

void FormsApplicationDelegate::LoadApplication(std::shared_ptr<Kit::Application> application) {
    if (!application) {
        throw Runtime::ArgumentNullException("Value cannot be null. (Parameter 'application')");
    }
    application_ = std::move(application);
}

}  // namespace Ios
