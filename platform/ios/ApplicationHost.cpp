#include "platform/ios/ApplicationHost.h"

#include <atomic>

namespace Ios {

namespace {
std::atomic<ApplicationHost*> installed{nullptr};
}

void ApplicationHost::Install(ApplicationHost* host) {
    installed.store(host);
}

ApplicationHost* ApplicationHost::Installed() {
    return installed.load();
}

}  // namespace Ios
