#pragma once
// The process's application object: made by UIApplicationMain, it holds the delegate and sends it
// the lifecycle messages.

#include <memory>
#include <string_view>

#include "platform/ios/UIApplicationDelegate.h"
#include "platform/runtime/Object.h"

namespace Ios {

class UIApplication : public Runtime::ObjectBase {
    TB_OBJECT(UIApplication, Runtime::ObjectBase, "UIKit.UIApplication")

public:
    // Throws ArgumentNullException for a null delegate.
    explicit UIApplication(std::shared_ptr<UIApplicationDelegate> delegate);

    // The application that UIApplicationMain made last; nullptr before the first launch.
    static std::shared_ptr<UIApplication> SharedApplication();
    static void SetSharedApplication(std::shared_ptr<UIApplication> application);

    // Key-value lookup on the shared application, the way platform code reaches an object by
    // name: "delegate" answers its delegate. Null when no application has been made yet or for
    // any other key.
    static Runtime::Object SharedValueForKey(std::string_view key);

    const std::shared_ptr<UIApplicationDelegate>& Delegate() const { return delegate_; }

    // The system's messages when the app is first on screen, when the person leaves it and when
    // they come back to it.
    void BecomeActive();
    void EnterBackground();
    void EnterForeground();
    void Terminate();

private:
    std::shared_ptr<UIApplicationDelegate> delegate_;
};

}  // namespace Ios
