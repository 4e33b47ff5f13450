#pragma once
// PNG bytes for tests: the shipped ones, and broken variants made from them.

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Assembly.h"

namespace Images::Testing {

using Bytes = std::vector<unsigned char>;

inline Bytes ShippedBytes(std::string_view name) {
    const auto* entry = Runtime::Assembly::App().Find(name);
    return entry == nullptr ? Bytes{} : Bytes(entry->Data, entry->Data + entry->Size);
}

inline Bytes Truncated(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Flips a byte of the first IDAT chunk's compressed data, so it no longer inflates.
inline Bytes WithCorruptImageData(Bytes bytes) {
    const std::string_view tag = "IDAT";
    auto found = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
    found[8] ^= 0xFF;
    return bytes;
}

inline void AppendChunk(Bytes& out, std::string_view type, const Bytes& data) {
    auto appendBigEndian = [&out](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<unsigned char>(value >> shift));
        }
    };
    appendBigEndian(static_cast<std::uint32_t>(data.size()));
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    appendBigEndian(
        static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A well-formed header for an RGBA image of the given size, then an empty image data chunk.
inline Bytes EmptyImage(std::uint32_t width, std::uint32_t height) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    for (std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", {});
    AppendChunk(out, "IEND", {});
    return out;
}

// An 8-bit greyscale PNG of the given pixels, written by libpng.
inline Bytes GreyPng(std::uint32_t width, std::uint32_t height, const Bytes& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

}  // namespace Images::Testing
