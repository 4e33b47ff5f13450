#pragma once
// Reads a stream as text. The encoding is found from a byte-order mark (UTF-8, UTF-16 LE or BE),
// else UTF-8; the mark itself is not part of the text, and invalid input becomes U+FFFD the way
// the platform's default decoder replaces it. The reader owns the stream and closes it on Dispose.

#include <memory>
#include <string>

#include "platform/runtime/Stream.h"

namespace Runtime {

class StreamReader {
public:
    // Throws ArgumentNullException for a null stream.
    explicit StreamReader(std::unique_ptr<Stream> stream);
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;
    ~StreamReader();

    // The rest of the stream as UTF-8 text ("" once at the end). Throws ObjectDisposedException
    // after Dispose.
    std::string ReadToEnd();
    // Closes the stream; safe to call more than once.
    void Dispose();

private:
    std::unique_ptr<Stream> stream_;
};

}  // namespace Runtime
