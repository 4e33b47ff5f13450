/*
 * Gathers every registration the app needs in one function: layout types, a factory for the
 * application delegate, and the platform-service mapping.
 */
#include "app/AppTypes.h"

#include <memory>

#include "app/AppDelegate.h"
#include "app/IPlatformService.h"
#include "app/IosPlatformService.h"
#include "behaviours/BehaviourTypes.h"
#include "converters/ConverterTypes.h"
#include "pages/PageTypes.h"
#include "platform/ios/DelegateRegistry.h"
#include "platform/kit/DependencyService.h"
#include "platform/kit/TypeRegistry.h"

namespace Tallowbrook {

void RegisterAppTypes(Kit::TypeRegistry& registry) {
    RegisterPageTypes(registry);
    RegisterBehaviourTypes(registry);
    RegisterConverterTypes(registry);

    // Registered under the same name the entry point passes to the platform's application main, so
    // the platform can build the delegate from it.
    Ios::DelegateRegistry::Register(AppDelegate::RegisteredClassName,
                                    [] { return std::make_shared<AppDelegate>(); });
    Kit::DependencyService::Register<IPlatformService, IosPlatformService>();
}

}  // namespace Tallowbrook
