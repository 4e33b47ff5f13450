#pragma once
// The image kit's settings, handed to ImageService::Initialize. Defaults suit the app as shipped.

#include <cstddef>
#include <memory>

#include "platform/images/ConsoleLogger.h"
#include "platform/images/IMiniLogger.h"

namespace Images {

struct Configuration {
    // The general switch: with it off the logger receives errors only, never a debug message.
    bool VerboseLogging = false;
    // Decode timings; needs VerboseLogging as well.
    bool VerbosePerformanceLogging = false;
    // Memory cache hits, additions and evictions; needs VerboseLogging as well.
    bool VerboseMemoryCacheLogging = false;
    // Loads here are synchronous and never cancelled, so nothing logs under this switch yet.
    bool VerboseLoadingCancelledLogging = false;

    // Upper bound on the decoded pixels kept in memory; an image larger than this is never cached.
    std::size_t MaxMemoryCacheSize = 16 * 1024 * 1024;

    // Receives every message; null means messages are dropped.
    std::shared_ptr<IMiniLogger> Logger = std::make_shared<ConsoleLogger>();
};

}  // namespace Images
