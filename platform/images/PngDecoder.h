#pragma once
// Turns the bytes of a PNG file into RGBA pixels.

#include <span>
#include <string_view>

#include "platform/images/DecodedImage.h"

namespace Images {

// Decodes any PNG colour type and depth to 8-bit RGBA. Throws Runtime::FormatException, naming
// `sourceName`, for bytes that are not a PNG, are corrupt or truncated, or would decode too large.
DecodedImage DecodePng(std::span<const unsigned char> bytes, std::string_view sourceName);

}  // namespace Images
