#pragma once
// A decoded image as the kit hands it out: straight (not premultiplied) RGBA, 8 bits a channel.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Images {

struct DecodedImage {
    int Width = 0;
    int Height = 0;
    // Width * Height * 4 bytes, rows top to bottom with no padding.
    std::vector<std::uint8_t> Pixels;

    std::size_t ByteSize() const { return Pixels.size(); }
};

}  // namespace Images
