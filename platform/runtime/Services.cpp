#include "platform/runtime/Services.h"

#include <algorithm>
#include <thread>

namespace Runtime::Detail {
namespace {

std::size_t PoolSize() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
}

}  // namespace

// The pool wakes the loop when it runs dry so RunUntilIdle can notice.
Services::Services() : Pool(PoolSize(), [this] { Loop.Wake(); }) {}

Services& ProcessServices() {
    static Services services;
    return services;
}

}  // namespace Runtime::Detail
