/*
 * Tests MemoryCache on its own. The checks cover least-recently-used eviction by total pixel
 * bytes, the first image kept for a repeated key, refusal of images larger than the capacity, keys
 * told apart by byte pointer as well as name, and eviction when the capacity shrinks. Insert's
 * result reports the image kept for the key, whether it was cached and the names evicted.
 */
#include <gtest/gtest.h>

#include "platform/images/MemoryCache.h"

namespace Images {
namespace {

// An image of `bytes` pixel bytes; the cache only looks at the size.
std::shared_ptr<const DecodedImage> ImageOf(std::size_t bytes) {
    auto image = std::make_shared<DecodedImage>();
    image->Pixels.resize(bytes);
    return image;
}

CacheKey Key(const char* name) {
    // Null byte pointer, so the keys made here differ only by name.
    return {"Tests", name, nullptr};
}

TEST(MemoryCacheTest, EvictsLeastRecentlyUsedFirst) {
    MemoryCache cache(300);
    cache.Insert(Key("a"), ImageOf(100));
    cache.Insert(Key("b"), ImageOf(100));
    cache.Insert(Key("c"), ImageOf(100));
    // Find counts as a use and moves "a" to the newest place.
    ASSERT_NE(cache.Find(Key("a")), nullptr);  // now "b" is the oldest

    // 300 held plus 150 is 450. Evicting b leaves 350, still over capacity, so c goes too, ending
    // at 250.
    auto insertion = cache.Insert(Key("d"), ImageOf(150));

    EXPECT_TRUE(insertion.Cached);
    EXPECT_EQ(insertion.Evicted, (std::vector<std::string>{"b", "c"}));
    EXPECT_NE(cache.Find(Key("a")), nullptr);
    EXPECT_EQ(cache.Find(Key("b")), nullptr);
    EXPECT_EQ(cache.SizeBytes(), 250u);
}

TEST(MemoryCacheTest, KeepsTheFirstImageForAKey) {
    MemoryCache cache(1000);
    auto first = ImageOf(10);
    cache.Insert(Key("a"), first);

    auto insertion = cache.Insert(Key("a"), ImageOf(10));

    // The second image is dropped; the first is returned, and the size stays at 10.
    EXPECT_EQ(insertion.Image, first);
    EXPECT_EQ(cache.SizeBytes(), 10u);
}

TEST(MemoryCacheTest, AnImageLargerThanTheCacheIsHandedBackButNotKept) {
    MemoryCache cache(100);
    cache.Insert(Key("small"), ImageOf(50));
    auto big = ImageOf(101);

    // 101 bytes exceed the capacity of 100, so nothing is evicted to make room.
    auto insertion = cache.Insert(Key("big"), big);

    EXPECT_EQ(insertion.Image, big);
    EXPECT_FALSE(insertion.Cached);
    EXPECT_TRUE(insertion.Evicted.empty());
    EXPECT_EQ(cache.Find(Key("big")), nullptr);
    EXPECT_NE(cache.Find(Key("small")), nullptr);
}

TEST(MemoryCacheTest, KeysWithTheSameNameButOtherBytesAreDistinct) {
    static const unsigned char first[1] = {};
    // Two distinct arrays: same contents and name, but different addresses make different keys.
    static const unsigned char second[1] = {};
    MemoryCache cache(1000);
    cache.Insert({"Tests", "a", first}, ImageOf(10));

    EXPECT_EQ(cache.Find({"Tests", "a", second}), nullptr);
}

TEST(MemoryCacheTest, ShrinkingEvictsAtOnce) {
    MemoryCache cache(1000);
    cache.Insert(Key("a"), ImageOf(100));
    cache.Insert(Key("b"), ImageOf(100));

    // Shrinking to 150 while 200 are held evicts the oldest, "a", right away.
    EXPECT_EQ(cache.SetCapacity(150), std::vector<std::string>{"a"});
    EXPECT_EQ(cache.SizeBytes(), 100u);
}

}  // namespace
}  // namespace Images
