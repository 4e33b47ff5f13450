#include "platform/ios/ProcessInfo.h"

#include <algorithm>
#include <thread>

namespace Ios {

ProcessInfo& ProcessInfo::Current() {
    static ProcessInfo info;
    return info;
}

std::int32_t ProcessInfo::ProcessorCount() const {
    // hardware_concurrency answers 0 when it cannot tell; a machine has at least one processor.
    const unsigned count = std::thread::hardware_concurrency();
    return static_cast<std::int32_t>(std::clamp(count, 1u, 1u << 16));
}

}  // namespace Ios
