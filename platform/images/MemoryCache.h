#pragma once
// The decoded images kept in memory, bounded by their pixel bytes; the least recently used go
// first. Not thread-safe: ImageService guards it.

#include <compare>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/images/DecodedImage.h"

namespace Images {

struct CacheKey {
    std::string Assembly;
    std::string Name;
    // The resource's bytes, so two tables that share an assembly name never share entries.
    const unsigned char* Data = nullptr;

    auto operator<=>(const CacheKey&) const = default;
};

class MemoryCache {
public:
    explicit MemoryCache(std::size_t capacityBytes) : capacity_(capacityBytes) {}

    struct Insertion {
        // The image now cached under the key (an earlier one if the key was there already), or
        // the offered one when it alone exceeds the capacity and so was not kept.
        std::shared_ptr<const DecodedImage> Image;
        bool Cached = false;
        // Names of the entries dropped to make room, oldest first.
        std::vector<std::string> Evicted;
    };

    // The cached image, now the most recently used; nullptr when absent.
    std::shared_ptr<const DecodedImage> Find(const CacheKey& key);
    Insertion Insert(const CacheKey& key, std::shared_ptr<const DecodedImage> image);
    // Evicts the least recently used entries until the cache fits; returns their names.
    std::vector<std::string> SetCapacity(std::size_t capacityBytes);

    std::size_t SizeBytes() const { return size_; }

private:
    struct Entry {
        CacheKey Key;
        std::shared_ptr<const DecodedImage> Image;
    };

    std::vector<std::string> EvictUntil(std::size_t limit);

    std::size_t capacity_;
    std::size_t size_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::map<CacheKey, std::list<Entry>::iterator> index_;
};

}  // namespace Images
