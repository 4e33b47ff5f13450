/*
 * Reads in-memory byte streams to their end with StreamReader. A leading byte order mark picks
 * UTF-8 or either UTF-16 order and is dropped, and the output is UTF-8 with invalid input replaced
 * by the kReplacement bytes. Other tests check that a null stream is refused, that a second read
 * finds nothing, and that Dispose may repeat but stops later reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/StreamReader.h"

namespace Runtime::Testing {
namespace {

using Bytes = std::vector<unsigned char>;
const std::string kReplacement = "\xEF\xBF\xBD";

// Builds a new reader over the bytes and reads all of them in one call.
std::string Read(const Bytes& bytes) {
    StreamReader reader(std::make_unique<Stream>(bytes.data(), bytes.size()));
    return reader.ReadToEnd();
}

struct Case {
    const char* Name;
    Bytes Input;
    std::string Expected;
};

TEST(StreamReaderTest, DecodesByTheByteOrderMarkAndReplacesInvalidInput) {
    const std::string r = kReplacement;
    // A truncated sequence is replaced once, but bytes that cannot form a valid sequence are
    // replaced one by one, so the encoded surrogate yields three replacements and the value above
    // the top code point yields four. A mark anywhere but the start is kept as text.
    const std::vector<Case> cases{
        {"empty", {}, ""},
        {"plain UTF-8 with a line break", {'a', '\n', 0xC3, 0xA9}, "a\n\xC3\xA9"},
        {"UTF-8 mark dropped", {0xEF, 0xBB, 0xBF, 'h', 'i'}, "hi"},
        {"only a mark", {0xEF, 0xBB, 0xBF}, ""},
        {"a mark later is text", {'a', 0xEF, 0xBB, 0xBF}, "a\xEF\xBB\xBF"},
        {"UTF-16 LE", {0xFF, 0xFE, 'h', 0, 'i', 0}, "hi"},
        {"UTF-16 BE", {0xFE, 0xFF, 0, 'h', 0, 'i'}, "hi"},
        {"UTF-16 surrogate pair", {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate", {0xFF, 0xFE, 0x3D, 0xD8, 'a', 0}, r + "a"},
        {"UTF-16 odd byte at the end", {0xFF, 0xFE, 'a', 0, 'b'}, "a" + r},
        {"stray continuation byte", {'a', 0x80, 'b'}, "a" + r + "b"},
        {"overlong lead", {0xC0, 0x80}, r + r},
        {"truncated sequence is one", {0xE2, 0x82}, r},
        {"truncated before ASCII", {0xE2, 0x82, 'A'}, r + "A"},
        {"encoded surrogate", {0xED, 0xA0, 0x80}, r + r + r},
        {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, r + r + r + r},
        {"invalid byte", {0xFF}, r},
        {"largest code point", {0xF4, 0x8F, 0xBF, 0xBF}, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure reported in this iteration.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Read(c.Input), c.Expected);
    }
}

TEST(StreamReaderTest, ANullStreamIsRefused) {
    EXPECT_THROW(StreamReader(nullptr), ArgumentNullException);
}

TEST(StreamReaderTest, ReadsOnceThenIsAtTheEndAndCannotReadAfterDispose) {
    const Bytes bytes{'t', 'e', 'x', 't'};
    StreamReader reader(std::make_unique<Stream>(bytes.data(), bytes.size()));
    EXPECT_EQ(reader.ReadToEnd(), "text");
    // The first read consumed the stream, so the second finds nothing rather than starting over.
    EXPECT_EQ(reader.ReadToEnd(), "");
    reader.Dispose();
    // A second Dispose is allowed.
    reader.Dispose();
    EXPECT_THROW(reader.ReadToEnd(), ObjectDisposedException);
}

}  // namespace
}  // namespace Runtime::Testing
