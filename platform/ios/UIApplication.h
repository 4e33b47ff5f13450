#pragma once
// The process's application object: made by UIApplicationMain, it holds the delegate and sends it
// the lifecycle messages.

#include <memory>

#include "platform/ios/UIApplicationDelegate.h"

namespace Ios {

class UIApplication : public Runtime::ObjectBase {
    TB_OBJECT(UIApplication, Runtime::ObjectBase, "UIKit.UIApplication")

public:
    // Throws ArgumentNullException for a null delegate.
    explicit UIApplication(std::shared_ptr<UIApplicationDelegate> delegate);

    // The application that UIApplicationMain made last; nullptr before the first launch.
    static std::shared_ptr<UIApplication> SharedApplication();
    static void SetSharedApplication(std::shared_ptr<UIApplication> application);

    const std::shared_ptr<UIApplicationDelegate>& Delegate() const { return delegate_; }

    // The system's messages when the person leaves the app and comes back to it.
    void EnterBackground();
    void EnterForeground();
    void Terminate();

private:
    std::shared_ptr<UIApplicationDelegate> delegate_;
};

}  // namespace Ios
