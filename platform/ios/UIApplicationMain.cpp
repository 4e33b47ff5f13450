#include "platform/ios/UIApplicationMain.h"

#include <exception>
#include <memory>
#include <string_view>

#include "platform/ios/ApplicationHost.h"
#include "platform/ios/DelegateRegistry.h"
#include "platform/ios/LaunchOptions.h"
#include "platform/ios/UIApplication.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/RunLoop.h"

namespace Ios {

// The command line is handed over whole, as the platform's entry takes it; the front end has read
// its own options already, and nothing of the application reads the rest.
int UIApplicationMain(
    std::vector<std::string> /*args*/,  // NOLINT(performance-unnecessary-value-param)
    const char* principalClassName, const std::string& delegateClassName) {
    if (principalClassName != nullptr && std::string_view(principalClassName) != "UIApplication") {
        throw Runtime::ArgumentException("No application class is registered as '" +
                                         std::string(principalClassName) + "'.");
    }
    auto application = std::make_shared<UIApplication>(DelegateRegistry::Create(delegateClassName));
    UIApplication::SetSharedApplication(application);

    Runtime::RunLoop& loop = Runtime::RunLoop::Main();
    try {
        const LaunchOptions launchOptions;
        application->Delegate()->FinishedLaunching(*application, launchOptions);
    } catch (...) {
        // Nothing guards the launch: its failure goes where every uncaught failure goes, and a
        // handler that lets the program go on still gets no main loop over a failed launch.
        loop.Post([error = std::current_exception()] { std::rethrow_exception(error); });
        loop.Pump();
        return 1;
    }

    if (ApplicationHost* host = ApplicationHost::Installed()) {
        return host->Run();
    }
    // With no host nothing is shown: the application is active as soon as its loop runs.
    application->BecomeActive();
    loop.Run();
    return 0;
}

}  // namespace Ios
