#pragma once
// The image kit's front: decodes PNGs embedded in an assembly and keeps them in a memory cache.
// Thread-safe: any thread may load while another initialises.

#include <memory>
#include <mutex>
#include <string_view>

#include "platform/images/Configuration.h"
#include "platform/images/DecodedImage.h"
#include "platform/images/MemoryCache.h"
#include "platform/runtime/Assembly.h"

namespace Images {

class ImageService {
public:
    // Starts with a default Configuration; tests make their own instances.
    ImageService();

    // The process-wide service.
    static ImageService& Instance();

    // Replaces the configuration; a smaller cache size evicts at once.
    void Initialize(Configuration configuration);
    Configuration GetConfiguration() const;

    // The decoded image, from the memory cache when it is there. Never throws: a missing
    // resource or bytes that do not decode are reported to the logger's Error(message,
    // exception) and yield nullptr.
    std::shared_ptr<const DecodedImage> LoadEmbedded(const Runtime::Assembly& assembly,
                                                     std::string_view resourceName);

private:
    std::shared_ptr<const DecodedImage> Load(const Configuration& configuration,
                                             const Runtime::Assembly& assembly,
                                             std::string_view resourceName);
    std::shared_ptr<const Configuration> Snapshot() const;

    mutable std::mutex mutex_;
    // Swapped whole, so a load in flight keeps the settings it started with.
    std::shared_ptr<const Configuration> configuration_;
    MemoryCache cache_;
};

}  // namespace Images
