#include "app/AppDelegate.h"

#include <memory>

#include "app/App.h"
#include "app/ImageLibraryLogger.h"
#include "platform/images/Configuration.h"
#include "platform/images/ImageService.h"
#include "platform/ios/CachedImageRenderer.h"
#include "platform/ios/Forms.h"

namespace Tallowbrook {

bool AppDelegate::FinishedLaunching(Ios::UIApplication& application,
                                    const Ios::LaunchOptions& launchOptions) {
    Ios::Forms::Init();
    Ios::CachedImageRenderer::Init();

    Images::Configuration configuration;
    // The kit's defaults already, stated so that no debug chatter reaches the logger: with the
    // general switch off it receives the image kit's errors only.
    configuration.VerboseLogging = false;
    configuration.VerbosePerformanceLogging = false;
    configuration.VerboseMemoryCacheLogging = false;
    configuration.VerboseLoadingCancelledLogging = false;
    configuration.Logger = std::make_shared<ImageLibraryLogger>();
    Images::ImageService::Instance().Initialize(configuration);

    LoadApplication(std::make_shared<App>());
    return FormsApplicationDelegate::FinishedLaunching(application, launchOptions);
}

}  // namespace Tallowbrook
