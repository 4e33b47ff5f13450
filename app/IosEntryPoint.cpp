#include "app/IosEntryPoint.h"

#include <utility>

#include "app/AppDelegate.h"
#include "platform/ios/UIApplicationMain.h"

namespace Tallowbrook {

int IosEntryPoint::Main(std::vector<std::string> args) {
    // No principal class: the platform's own application class.
    return Ios::UIApplicationMain(std::move(args), nullptr, AppDelegate::RegisteredClassName);
}

}  // namespace Tallowbrook
