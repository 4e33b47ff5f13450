/*
 * Gives every delegate message a default answer: launching reports success and the rest do
 * nothing, so a derived delegate overrides only the messages it needs.
 */
#include "platform/ios/UIApplicationDelegate.h"

namespace Ios {

bool UIApplicationDelegate::FinishedLaunching(UIApplication&, const LaunchOptions&) {
    return true;
}
void UIApplicationDelegate::OnActivated(UIApplication&) {}
void UIApplicationDelegate::OnResignActivation(UIApplication&) {}
void UIApplicationDelegate::DidEnterBackground(UIApplication&) {}
void UIApplicationDelegate::WillEnterForeground(UIApplication&) {}
void UIApplicationDelegate::WillTerminate(UIApplication&) {}

}  // namespace Ios
