#pragma once
// The application-delegate protocol: the messages the application sends to its delegate. Each
// message has a default answer that does nothing, as an unimplemented optional message does.

#include "platform/runtime/ObjectBase.h"

namespace Ios {

class LaunchOptions;
class UIApplication;

class UIApplicationDelegate : public Runtime::ObjectBase {
    TB_OBJECT(UIApplicationDelegate, Runtime::ObjectBase, "UIKit.UIApplicationDelegate")

public:
    // application:didFinishLaunchingWithOptions: — the answer says whether the launch went well.
    virtual bool FinishedLaunching(UIApplication& application, const LaunchOptions& launchOptions);
    // applicationDidBecomeActive:
    virtual void OnActivated(UIApplication& application);
    // applicationWillResignActive:
    virtual void OnResignActivation(UIApplication& application);
    // applicationDidEnterBackground:
    virtual void DidEnterBackground(UIApplication& application);
    // applicationWillEnterForeground:
    virtual void WillEnterForeground(UIApplication& application);
    // applicationWillTerminate:
    virtual void WillTerminate(UIApplication& application);
};

}  // namespace Ios
