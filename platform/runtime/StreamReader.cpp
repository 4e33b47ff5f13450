/*
 * Owns a Stream and reads all of it into memory in 4096-byte chunks, then strips any byte-order
 * mark and decodes the rest. A null stream_ marks the reader as closed.
 */
#include "platform/runtime/StreamReader.h"

#include <array>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TextDecoding.h"

namespace Runtime {

StreamReader::StreamReader(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {
    if (!stream_) {
        throw ArgumentNullException("Value cannot be null. (Parameter 'stream')");
    }
}

StreamReader::~StreamReader() {
    Dispose();
}

std::string StreamReader::ReadToEnd() {
    if (!stream_) {
        throw ObjectDisposedException("Cannot read from a closed TextReader.");
    }
    std::vector<unsigned char> bytes;
    std::array<unsigned char, 4096> buffer{};
    // Read returns 0 only at the end, which ends the loop.
    while (const std::size_t n = stream_->Read(buffer)) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // Everything is read at once, so a mark can only come first; a later call gets no bytes.
    const auto [encoding, markLength] = Detail::DetectByteOrderMark(bytes);
    return Detail::DecodeText(std::span(bytes).subspan(markLength), encoding);
}

void StreamReader::Dispose() {
    if (stream_) {
        stream_->Dispose();
        // Dropping the pointer makes a later Dispose, including the destructor's, do nothing and
        // makes ReadToEnd throw.
        stream_.reset();
    }
}

}  // namespace Runtime
