/*
 * Reads copy from the borrowed bytes at the current position and advance it, until Dispose marks
 * the stream closed.
 */
#include "platform/runtime/Stream.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/Exceptions.h"

namespace Runtime {

std::size_t Stream::Read(std::span<unsigned char> buffer) {
    if (disposed_) {
        throw ObjectDisposedException("Cannot access a closed Stream.");
    }
    // Never past the end: with 3 bytes left and a 4096-byte buffer, n is 3; at the end it is 0.
    const std::size_t n = std::min(buffer.size(), size_ - position_);
    if (n > 0) {
        std::memcpy(buffer.data(), data_ + position_, n);
    }
    position_ += n;
    return n;
}

}  // namespace Runtime
