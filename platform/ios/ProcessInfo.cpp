#include "platform/ios/ProcessInfo.h"

#include <algorithm>
#include <thread>

namespace Ios {

ProcessInfo& ProcessInfo::Current() {
    static ProcessInfo info;
    return info;
}

std::int32_t ProcessInfo::ProcessorCount() const {
    // Read once per process, as the platform does: hardware_concurrency reads files under /sys
    // on every call. It answers 0 when it cannot tell; a machine has at least one processor.
    static const auto count =
        static_cast<std::int32_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 1u << 16));
    return count;
}

}  // namespace Ios
