/*
 * Keeps decoded images in a least-recently-used cache bounded by DecodedImage::ByteSize. It uses a
 * list ordered most recent first and a map from each key to its list node. Insert and SetCapacity
 * both shrink through EvictUntil, which drops from the back of the list and keeps size_ equal to
 * the sum of the cached byte sizes.
 */
#include "platform/images/MemoryCache.h"

#include <utility>

namespace Images {

std::shared_ptr<const DecodedImage> MemoryCache::Find(const CacheKey& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    // splice relinks the node without invalidating iterators, so the index entry stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->Image;
}

MemoryCache::Insertion MemoryCache::Insert(const CacheKey& key,
                                           std::shared_ptr<const DecodedImage> image) {
    if (auto existing = Find(key)) {
        return {std::move(existing), true, {}};
    }
    const std::size_t bytes = image->ByteSize();
    // An image larger than the whole capacity is handed back uncached rather than emptying the
    // cache for it.
    if (bytes > capacity_) {
        return {std::move(image), false, {}};
    }
    // Evicting down to capacity_ - bytes first makes room. For example, with capacity 100, size 90
    // and a 30-byte image, entries are evicted until the size is at most 70. Because bytes <=
    // capacity_ here, the subtraction cannot wrap.
    Insertion result{image, true, EvictUntil(capacity_ - bytes)};
    entries_.push_front(Entry{key, std::move(image)});
    index_.emplace(key, entries_.begin());
    size_ += bytes;
    return result;
}

std::vector<std::string> MemoryCache::SetCapacity(std::size_t capacityBytes) {
    capacity_ = capacityBytes;
    return EvictUntil(capacity_);
}

std::vector<std::string> MemoryCache::EvictUntil(std::size_t limit) {
    std::vector<std::string> evicted;
    while (size_ > limit) {
        Entry& oldest = entries_.back();
        size_ -= oldest.Image->ByteSize();
        evicted.push_back(oldest.Key.Name);
        // The index entry is erased before pop_back, because oldest refers to the list node that
        // pop_back destroys.
        index_.erase(oldest.Key);
        entries_.pop_back();
    }
    return evicted;
}

}  // namespace Images
