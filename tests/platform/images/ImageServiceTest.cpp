/*
 * Tests ImageService decoding embedded PNG resources into RGBA images. The checks cover the
 * shipped images' sizes, reuse of one cached object across calls and threads, a cache bounded by
 * bytes, failures that yield one logged error and a null result, and debug messages gated by
 * configuration switches. Each test gets a service initialized through Configure, which installs
 * the fixture's RecordingLogger before the test's edit, so an edit may replace it. Broken inputs
 * come from an in-memory resource table built from fixture bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "ImageFixtures.h"
#include "RecordingLogger.h"
#include "platform/images/ImageService.h"

namespace Images {
namespace {

using testing::HasSubstr;
using Testing::RecordingLogger;

const Runtime::Assembly& App() {
    return Runtime::Assembly::App();
}

class ImageServiceTest : public testing::Test {
protected:
    // Starts each test from a configured service. A test may call Configure again to reinitialize
    // it with other settings.
    ImageServiceTest() {
        Configure([](Configuration&) {});
    }

    template <typename Edit>
    void Configure(Edit edit) {
        Configuration configuration;
        configuration.Logger = logger_;
        // The edit runs after Logger is set, so it can override it.
        edit(configuration);
        service_.Initialize(std::move(configuration));
    }

    std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
    ImageService service_;
};

struct ShippedImage {
    const char* Name;
    int Width;
    int Height;
};

class ShippedImageTest : public ImageServiceTest,
                         public testing::WithParamInterface<ShippedImage> {};

TEST_P(ShippedImageTest, DecodesAtItsSize) {
    const auto image =
        service_.LoadEmbedded(App(), std::string("Tallowbrook.iOS.images.") + GetParam().Name);

    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width, GetParam().Width);
    EXPECT_EQ(image->Height, GetParam().Height);
    // Four bytes per pixel: logo at 64x64, for example, decodes to 16384 bytes.
    EXPECT_EQ(image->ByteSize(),
              static_cast<std::size_t>(GetParam().Width * GetParam().Height * 4));
    EXPECT_TRUE(logger_->Failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Images, ShippedImageTest,
                         testing::Values(ShippedImage{"logo.png", 64, 64},
                                         ShippedImage{"banner.png", 160, 40},
                                         ShippedImage{"star_on.png", 24, 24},
                                         ShippedImage{"star_off.png", 24, 24},
                                         ShippedImage{"check.png", 24, 24}));

TEST_F(ImageServiceTest, TheSameSizedShippedImagesDiffer) {
    std::set<std::vector<std::uint8_t>> pixels;
    // Three images of one size, so differing buffers show that each resource is decoded from its
    // own bytes.
    for (const char* name : {"star_on.png", "star_off.png", "check.png"}) {
        pixels.insert(
            service_.LoadEmbedded(App(), std::string("Tallowbrook.iOS.images.") + name)->Pixels);
    }
    // Equal buffers would collapse in the set; three entries means all three differ.
    EXPECT_EQ(pixels.size(), 3u);
}

TEST_F(ImageServiceTest, ASecondLoadComesFromTheCache) {
    const auto first = service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.logo.png");
    const auto second = service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.logo.png");

    ASSERT_NE(first, nullptr);
    // The same pointer, not just equal pixels: the cached object is handed out again.
    EXPECT_EQ(first, second);
}

TEST_F(ImageServiceTest, ConcurrentLoadsShareOneImage) {
    std::vector<std::shared_ptr<const DecodedImage>> results(8);
    std::vector<std::thread> threads;
    for (auto& result : results) {
        threads.emplace_back(
            [&] { result = service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.banner.png"); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto cached = service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.banner.png");
    ASSERT_NE(cached, nullptr);
    for (const auto& result : results) {
        EXPECT_EQ(result, cached);
    }
}

TEST_F(ImageServiceTest, TheCacheIsBoundedBySize) {
    // The capacity holds exactly one 24x24 image of 2304 bytes. star_off evicts star_on, and logo
    // at 16384 bytes exceeds the cache and is not kept.
    Configure([](Configuration& c) { c.MaxMemoryCacheSize = 24 * 24 * 4; });
    const auto on = service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.star_on.png");
    service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.star_off.png");
    const auto logo = service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.logo.png");

    // Both reloads are fresh decodes, so the pointers differ from the first ones.
    EXPECT_NE(service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.star_on.png"), on);
    EXPECT_NE(service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.logo.png"), logo);
}

TEST_F(ImageServiceTest, AMissingResourceIsOneErrorAndNull) {
    EXPECT_EQ(service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.nope.png"), nullptr);

    ASSERT_EQ(logger_->Failures.size(), 1u);
    EXPECT_THAT(logger_->Failures[0].Message, HasSubstr("Tallowbrook.iOS.images.nope.png"));
    EXPECT_EQ(logger_->Failures[0].ExceptionText,
              "System.IO.IOException: Embedded resource 'Tallowbrook.iOS.images.nope.png' was "
              "not found in 'Tallowbrook.iOS'.");
    // Under the default configuration the failure writes no debug line.
    EXPECT_TRUE(logger_->Debugs.empty());
}

TEST_F(ImageServiceTest, ACorruptImageIsOneErrorAndNull) {
    // Logo's bytes with its first image data chunk damaged, so the signature is intact but
    // decoding fails.
    const auto corrupt =
        Testing::WithCorruptImageData(Testing::ShippedBytes("Tallowbrook.iOS.images.logo.png"));
    const Runtime::ResourceEntry entries[] = {{"Tests.broken.png", corrupt.data(), corrupt.size()}};
    const Runtime::ResourceTable table{"Tests", entries};

    EXPECT_EQ(service_.LoadEmbedded(Runtime::Assembly(table), "Tests.broken.png"), nullptr);

    ASSERT_EQ(logger_->Failures.size(), 1u);
    EXPECT_THAT(logger_->Failures[0].Message, HasSubstr("Tests.broken.png"));
    EXPECT_THAT(logger_->Failures[0].ExceptionText,
                testing::StartsWith("System.FormatException: 'Tests.broken.png' is not a valid"));
}

TEST_F(ImageServiceTest, ALoggerThatThrowsDoesNotReachTheCaller) {
    // Overrides only the exception-taking Error. The using-declaration keeps the base's other
    // Error overloads visible.
    struct ThrowingLogger : RecordingLogger {
        using RecordingLogger::Error;
        void Error(const std::string&, const std::exception&) override {
            throw std::runtime_error("x");
        }
    };
    Configure([](Configuration& c) { c.Logger = std::make_shared<ThrowingLogger>(); });

    // The logger's exception does not escape LoadEmbedded, and the caller still gets null.
    EXPECT_EQ(service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.nope.png"), nullptr);
}

struct VerboseCase {
    const char* Label;
    bool General;
    bool MemoryCache;
    std::vector<std::string> Expected;
};

class VerboseLoggingTest : public ImageServiceTest,
                           public testing::WithParamInterface<VerboseCase> {};

// Each case loads check.png twice: the first load decodes and adds it, the second hits the cache.
TEST_P(VerboseLoggingTest, DebugMessagesNeedTheGeneralSwitch) {
    Configure([](Configuration& c) {
        c.VerboseLogging = GetParam().General;
        c.VerboseMemoryCacheLogging = GetParam().MemoryCache;
    });

    service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.check.png");
    service_.LoadEmbedded(App(), "Tallowbrook.iOS.images.check.png");

    EXPECT_EQ(logger_->Debugs, GetParam().Expected);
}

// The memory-cache switch adds its two lines only together with the general switch; on its own it
// writes nothing. Each case is named by its Label.
INSTANTIATE_TEST_SUITE_P(
    Switches, VerboseLoggingTest,
    testing::Values(
        VerboseCase{"AllOff", false, false, {}},
        VerboseCase{"TopicWithoutGeneral", false, true, {}},
        VerboseCase{"GeneralOnly", true, false, {"Decoded Tallowbrook.iOS.images.check.png 24x24"}},
        VerboseCase{"GeneralAndMemoryCache",
                    true,
                    true,
                    {"Decoded Tallowbrook.iOS.images.check.png 24x24",
                     "Added Tallowbrook.iOS.images.check.png to the memory cache",
                     "Loaded Tallowbrook.iOS.images.check.png from the memory cache"}}),
    [](const auto& testCase) { return std::string(testCase.param.Label); });

TEST(ImageServiceInstanceTest, IsOneServiceThatLoadsBeforeInitialize) {
    // The same object on each call, and it can load before Initialize has been called.
    EXPECT_EQ(&ImageService::Instance(), &ImageService::Instance());
    EXPECT_NE(ImageService::Instance().LoadEmbedded(App(), "Tallowbrook.iOS.images.logo.png"),
              nullptr);
}

}  // namespace
}  // namespace Images
