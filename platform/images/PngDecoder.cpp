/*
 * Decodes a PNG byte span to 8-bit RGBA with libpng's simplified png_image API. DecodePng checks
 * the signature, reads the header, rejects oversize images, then reads the pixels into a buffer it
 * sized itself. Every failure throws FormatException through Fail, and PngReader frees the libpng
 * state on each exit.
 */
#include "platform/images/PngDecoder.h"

#include <fmt/format.h>
#include <png.h>

#include <cstdint>

#include "platform/runtime/Exceptions.h"

namespace Images {

namespace {

// A corrupt header can claim any size; refuse before allocating rather than after.
constexpr std::uint64_t MaxDecodedBytes = 64ull * 1024 * 1024;

// Owns the simplified reader's state, so every exit path releases it.
class PngReader {
public:
    // The simplified API needs version set and every other field zeroed; the member's {}
    // initialiser does the zeroing.
    PngReader() { image_.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image_); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_image& Image() { return image_; }

private:
    png_image image_{};
};

[[noreturn]] void Fail(std::string_view sourceName, std::string_view reason) {
    throw Runtime::FormatException(
        fmt::format("'{}' is not a valid PNG image: {}.", sourceName, reason));
}

}  // namespace

DecodedImage DecodePng(std::span<const unsigned char> bytes, std::string_view sourceName) {
    // The 8-byte signature is checked before libpng is involved, so input that is not a PNG gets
    // its own message.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        Fail(sourceName, "missing PNG signature");
    }
    PngReader reader;
    png_image& image = reader.Image();
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        Fail(sourceName, image.message);
    }
    // Setting format after begin_read makes libpng convert any colour type and depth to RGBA, 4
    // bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    // The product is computed in 64 bits so it cannot wrap. For example, 5000x4000 gives
    // 80,000,000 bytes, above the 67,108,864 limit, and fails.
    const std::uint64_t size = std::uint64_t{image.width} * image.height * 4;
    if (size > MaxDecodedBytes) {
        Fail(sourceName, fmt::format("{}x{} is too large", image.width, image.height));
    }
    DecodedImage decoded;
    decoded.Width = static_cast<int>(image.width);
    decoded.Height = static_cast<int>(image.height);
    decoded.Pixels.resize(static_cast<std::size_t>(size));
    // A row stride of 0 makes libpng use the tight stride for this width and format, which matches
    // the buffer size above.
    if (png_image_finish_read(&image, nullptr, decoded.Pixels.data(), 0, nullptr) == 0) {
        Fail(sourceName, image.message);
    }
    return decoded;
}

}  // namespace Images
