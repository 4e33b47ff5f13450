/*
 * Holds one shared application behind a mutex and forwards the lifecycle messages to its delegate
 * in a fixed order. The constructor guarantees a non-null delegate, so the forwarding methods
 * dereference it without checks.
 */
#include "platform/ios/UIApplication.h"

#include <mutex>

#include "platform/runtime/Exceptions.h"

namespace Ios {

namespace {

std::mutex sharedMutex;
std::shared_ptr<UIApplication> shared;

}  // namespace

UIApplication::UIApplication(std::shared_ptr<UIApplicationDelegate> delegate)
    : delegate_(std::move(delegate)) {
    if (!delegate_) {
        throw Runtime::ArgumentNullException("Value cannot be null. (Parameter 'delegate')");
    }
}

std::shared_ptr<UIApplication> UIApplication::SharedApplication() {
    const std::lock_guard lock(sharedMutex);
    // Returns a copy of the shared_ptr, so the caller keeps the application alive even if it is
    // replaced.
    return shared;
}

void UIApplication::SetSharedApplication(std::shared_ptr<UIApplication> application) {
    const std::lock_guard lock(sharedMutex);
    shared = std::move(application);
}

Runtime::Object UIApplication::SharedValueForKey(std::string_view key) {
    const auto application = SharedApplication();
    // Only the exact key "delegate" answers; any other key, or no application yet, yields null.
    if (application && key == "delegate") {
        return application->delegate_;
    }
    return nullptr;
}

void UIApplication::BecomeActive() {
    delegate_->OnActivated(*this);
}

void UIApplication::EnterBackground() {
    // Resigning activation is sent before entering the background.
    delegate_->OnResignActivation(*this);
    delegate_->DidEnterBackground(*this);
}

void UIApplication::EnterForeground() {
    delegate_->WillEnterForeground(*this);
    // WillEnterForeground comes before OnActivated. For FormsApplicationDelegate, the hosted
    // application resumes there, and activation after the first start does nothing.
    delegate_->OnActivated(*this);
}

void UIApplication::Terminate() {
    delegate_->WillTerminate(*this);
}

}  // namespace Ios
