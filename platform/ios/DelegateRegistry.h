#pragma once
// The classes that UIApplicationMain can make a delegate of, by their registered class name, the
// way the platform finds a class by the name it was exported under.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ios/UIApplicationDelegate.h"

namespace Ios {

class DelegateRegistry {
public:
    // Makes a new, initialised instance (the class's init).
    using Factory = std::function<std::shared_ptr<UIApplicationDelegate>()>;

    DelegateRegistry() = delete;

    // Registers factory under className, replacing an earlier registration of that name.
    // Throws ArgumentException for an empty name or an empty factory.
    static void Register(std::string className, Factory factory);
    static bool IsRegistered(std::string_view className);
    // A new instance of the class registered as className. Throws ArgumentException naming the
    // class when none is registered; a failure of the class's init leaves as it is.
    static std::shared_ptr<UIApplicationDelegate> Create(std::string_view className);
};

}  // namespace Ios
