/*
 * Checks that DecodePng turns PNG bytes into a DecodedImage with four bytes per pixel in RGBA
 * order, and that broken input throws a FormatException. Fixture helpers supply shipped images, a
 * generated greyscale image, and damaged or oversized variants. PixelAt reads a single pixel back
 * out of the flat buffer. The broken inputs run as one parameterised test. Each case checks that
 * the message starts with the source name given to the decoder and contains a reason specific to
 * that case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "platform/images/PngDecoder.h"
#include "platform/runtime/Exceptions.h"

namespace Images {
namespace {

using Testing::Bytes;

// Pixels is laid out row by row, Width pixels per row, four bytes each, so pixel (x, y) starts at
// byte (y * Width + x) * 4. In a 32-wide image, (12, 12) starts at (12 * 32 + 12) * 4 = 1584.
// Nothing checks bounds, so x and y must lie inside the image.
std::vector<std::uint8_t> PixelAt(const DecodedImage& image, int x, int y) {
    auto first = image.Pixels.begin() + (y * image.Width + x) * 4;
    return {first, first + 4};
}

TEST(PngDecoderTest, DecodesToStraightRgba) {
    const auto image =
        DecodePng(Testing::ShippedBytes("Tallowbrook.iOS.images.star_on.png"), "star");

    EXPECT_EQ(PixelAt(image, 12, 12), (std::vector<std::uint8_t>{245, 180, 20, 255}));
    // The corner pixel is fully transparent, and its colour bytes also read zero.
    EXPECT_EQ(PixelAt(image, 0, 0), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(PngDecoderTest, ExpandsGreyToOpaqueRgba) {
    // The 2x1 grey image with levels 0 and 200 expands each level into R, G and B and sets alpha
    // to 255.
    const auto image = DecodePng(Testing::GreyPng(2, 1, {0, 200}), "grey");

    EXPECT_EQ(image.Width, 2);
    EXPECT_EQ(image.Height, 1);
    EXPECT_EQ(image.Pixels, (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
}

struct BrokenCase {
    const char* Label;
    Bytes Input;
    const char* Reason;
};

// Gives googletest the case label to print in failure messages instead of a dump of the struct's
// bytes.
void PrintTo(const BrokenCase& brokenCase, std::ostream* out) {
    *out << brokenCase.Label;
}

class PngDecoderBrokenTest : public testing::TestWithParam<BrokenCase> {};

// If no exception comes, FAIL() inside the try marks the case failed. An exception of any other
// type escapes the catch and also fails the test.
TEST_P(PngDecoderBrokenTest, ThrowsFormatExceptionNamingTheSource) {
    try {
        DecodePng(GetParam().Input, "fixture.png");
        FAIL() << "decoded broken input";
    } catch (const Runtime::FormatException& exception) {
        EXPECT_THAT(exception.Message(),
                    testing::StartsWith("'fixture.png' is not a valid PNG image"));
        EXPECT_THAT(exception.Message(), testing::HasSubstr(GetParam().Reason));
    }
}

// Read once during static initialisation and shared by the Truncated and CorruptImageData cases.
const Bytes Logo = Testing::ShippedBytes("Tallowbrook.iOS.images.logo.png");

// The final lambda names each instantiation by its Label, so a failing case shows up as, for
// example, Inputs/PngDecoderBrokenTest.ThrowsFormatExceptionNamingTheSource/HugeHeader. The
// HugeHeader case expects the refused dimensions to appear in the message.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PngDecoderBrokenTest,
    testing::Values(BrokenCase{"Empty", {}, "missing PNG signature"},
                    BrokenCase{"Text",
                               {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
                               "missing PNG signature"},
                    BrokenCase{"Truncated", Testing::Truncated(Logo), "end of data"},
                    BrokenCase{"CorruptImageData", Testing::WithCorruptImageData(Logo), "IDAT"},
                    BrokenCase{"EmptyImageData", Testing::EmptyImage(4, 4),
                               "Not enough image data"},
                    BrokenCase{"HugeHeader", Testing::EmptyImage(100000, 100000),
                               "100000x100000 is too large"}),
    [](const auto& testCase) { return std::string(testCase.param.Label); });

}  // namespace
}  // namespace Images
