/*
 * Loads PNG images embedded in an assembly through one process-wide service that holds a shared
 * configuration and a least-recently-used memory cache behind one mutex. LoadEmbedded takes a
 * configuration snapshot and calls Load, which finds the resource, checks the cache, decodes on a
 * miss and inserts the result. Any exception from that path becomes an Error on the logger and a
 * nullptr result. The mutex is held only to read or swap the configuration pointer and to touch
 * the cache, never while decoding or logging. Eviction names come back from the cache and are
 * logged after the lock is released.
 */
#include "platform/images/ImageService.h"

#include <fmt/format.h>

#include <chrono>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/images/PngDecoder.h"
#include "platform/runtime/Exceptions.h"

namespace Images {

namespace {

// Debug output is built only when it will be sent: the general switch and the topic's own.
template <typename MakeMessage>
void LogDebug(const Configuration& configuration, bool topic, MakeMessage&& makeMessage) {
    // Both switches and a logger must be present; otherwise makeMessage is never called. The
    // decode message below passes true as its topic, so it depends only on VerboseLogging.
    if (configuration.VerboseLogging && topic && configuration.Logger) {
        configuration.Logger->Debug(makeMessage());
    }
}

// Logs one line per evicted name, in the order the cache returned them (oldest first). Callers
// invoke it after releasing the mutex, so no logging runs under the lock.
void LogEvictions(const Configuration& configuration, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        LogDebug(configuration, configuration.VerboseMemoryCacheLogging,
                 [&] { return fmt::format("Evicted {} from the memory cache", name); });
    }
}

}  // namespace

// configuration_ is declared before cache_, so it is already set when cache_ reads
// MaxMemoryCacheSize from the default configuration.
ImageService::ImageService()
    : configuration_(std::make_shared<const Configuration>()),
      cache_(configuration_->MaxMemoryCacheSize) {}

ImageService& ImageService::Instance() {
    // A function-local static is built on the first call, and since C++11 that construction is
    // thread-safe.
    static ImageService service;
    return service;
}

void ImageService::Initialize(Configuration configuration) {
    // The configuration is built before the lock is taken, so the move and allocation do not hold
    // the mutex.
    auto next = std::make_shared<const Configuration>(std::move(configuration));
    std::vector<std::string> evicted;
    {
        std::lock_guard lock(mutex_);
        configuration_ = next;
        // The pointer swap and the resize share one lock, so no load sees the new configuration
        // with the old capacity. For example, lowering the size to 4 MB with 6 MB cached evicts
        // the oldest entries until at most 4 MB remain.
        evicted = cache_.SetCapacity(next->MaxMemoryCacheSize);
    }
    // Evictions are logged under the new configuration, so its verbose switches decide whether
    // they are reported.
    LogEvictions(*next, evicted);
}

Configuration ImageService::GetConfiguration() const {
    return *Snapshot();
}

std::shared_ptr<const DecodedImage> ImageService::LoadEmbedded(const Runtime::Assembly& assembly,
                                                               std::string_view resourceName) {
    // One snapshot serves the whole load and its error report, even if Initialize replaces the
    // configuration meanwhile.
    const auto configuration = Snapshot();
    try {
        return Load(*configuration, assembly, resourceName);
    } catch (const std::exception& exception) {
        // The caller was promised no exception, so a logger that throws is ignored too.
        try {
            if (configuration->Logger) {
                configuration->Logger->Error(fmt::format("Image loading failed: {}", resourceName),
                                             exception);
            }
        } catch (...) {
        }
        return nullptr;
    }
}

std::shared_ptr<const DecodedImage> ImageService::Load(const Configuration& configuration,
                                                       const Runtime::Assembly& assembly,
                                                       std::string_view resourceName) {
    // An unknown name becomes an IOException here, which LoadEmbedded catches and turns into
    // nullptr.
    const Runtime::ResourceEntry* entry = assembly.Find(resourceName);
    if (entry == nullptr) {
        throw Runtime::IOException(fmt::format("Embedded resource '{}' was not found in '{}'.",
                                               resourceName, assembly.Name()));
    }
    // The key includes the data pointer, so equal names from distinct resource tables get distinct
    // entries.
    const CacheKey key{std::string(assembly.Name()), std::string(resourceName), entry->Data};
    std::shared_ptr<const DecodedImage> cached;
    {
        std::lock_guard lock(mutex_);
        // Find also moves a hit to the front of the recency list, so even a lookup changes the
        // cache and needs the lock.
        cached = cache_.Find(key);
    }
    if (cached) {
        LogDebug(configuration, configuration.VerboseMemoryCacheLogging,
                 [&] { return fmt::format("Loaded {} from the memory cache", resourceName); });
        return cached;
    }

    // Decoding happens outside the lock; two threads racing for one image both decode, and
    // the cache keeps the first and hands that one to both.
    const auto started = std::chrono::steady_clock::now();
    // DecodePng throws FormatException on bad bytes. Nothing is cached then, so a later call tries
    // the decode again.
    auto decoded = std::make_shared<const DecodedImage>(
        DecodePng(std::span(entry->Data, entry->Size), resourceName));
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - started;
    LogDebug(configuration, true, [&] {
        return fmt::format("Decoded {} {}x{}", resourceName, decoded->Width, decoded->Height);
    });
    LogDebug(configuration, configuration.VerbosePerformanceLogging, [&] {
        return fmt::format("Decoding {} took {:.3f} ms", resourceName, elapsed.count());
    });

    MemoryCache::Insertion insertion;
    {
        std::lock_guard lock(mutex_);
        // If another thread inserted this key meanwhile, Insert returns that earlier image and
        // this decode is dropped.
        insertion = cache_.Insert(key, std::move(decoded));
    }
    LogEvictions(configuration, insertion.Evicted);
    LogDebug(configuration, configuration.VerboseMemoryCacheLogging, [&] {
        return insertion.Cached
                   ? fmt::format("Added {} to the memory cache", resourceName)
                   : fmt::format("{} is larger than the memory cache; not kept", resourceName);
    });
    // The image is returned even when it was too large to cache, so the caller still gets its
    // pixels.
    return insertion.Image;
}

std::shared_ptr<const Configuration> ImageService::Snapshot() const {
    // Copying the shared_ptr under the lock keeps the configuration alive for the caller after
    // Initialize replaces it.
    std::lock_guard lock(mutex_);
    return configuration_;
}

}  // namespace Images
