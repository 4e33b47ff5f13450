/*
 * Keeps the installed host in one atomic pointer, so Install and Installed may run on different
 * threads. A host calls DidShowMainPage to activate the shared application.
 */
#include "platform/ios/ApplicationHost.h"

#include <atomic>

#include "platform/ios/UIApplication.h"

namespace Ios {

namespace {
std::atomic<ApplicationHost*> installed{nullptr};
}

void ApplicationHost::Install(ApplicationHost* host) {
    installed.store(host);
}

void ApplicationHost::DidShowMainPage() {
    // Does nothing when no shared application has been made yet.
    if (const auto application = UIApplication::SharedApplication()) {
        application->BecomeActive();
    }
}

ApplicationHost* ApplicationHost::Installed() {
    return installed.load();
}

}  // namespace Ios
