#include "platform/ios/ProcessInfo.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

namespace Ios {
namespace {

// The processors in this process's affinity mask; 0 when the mask cannot be read. The set grows
// until it holds the kernel's mask, so a machine with more than 1024 processors is counted too.
int AffinityCount() {
    for (int size = CPU_SETSIZE; size <= (1 << 22); size *= 2) {
        const auto release = [](cpu_set_t* mask) { CPU_FREE(mask); };
        const std::unique_ptr<cpu_set_t, decltype(release)> set(CPU_ALLOC(size), release);
        if (!set) {
            return 0;
        }
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        if (sched_getaffinity(0, bytes, set.get()) == 0) {
            return CPU_COUNT_S(bytes, set.get());
        }
        if (errno != EINVAL) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

ProcessInfo& ProcessInfo::Current() {
    static ProcessInfo info;
    return info;
}

std::int32_t ProcessInfo::ProcessorCount() const {
    // Read once per process, as the platform does. The machine's count stands in when the mask
    // cannot be read; it answers 0 when it cannot tell, and a machine has at least one processor.
    static const std::int32_t count = [] {
        const int affinity = AffinityCount();
        if (affinity > 0) {
            return affinity;
        }
        return static_cast<std::int32_t>(
            std::clamp(std::thread::hardware_concurrency(), 1u, 1u << 16));
    }();
    return count;
}

}  // namespace Ios
