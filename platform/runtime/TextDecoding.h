#pragma once
// Byte-to-text decoding with the platform's replacement rules: each maximal ill-formed
// subsequence becomes one U+FFFD, as the Unicode standard recommends.

#include <span>
#include <string>

namespace Runtime::Detail {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

// The encoding named by a byte-order mark at the start of bytes, and the mark's length; UTF-8
// with length 0 when there is none.
std::pair<TextEncoding, std::size_t> DetectByteOrderMark(std::span<const unsigned char> bytes);

// bytes in encoding, as UTF-8 text.
std::string DecodeText(std::span<const unsigned char> bytes, TextEncoding encoding);

}  // namespace Runtime::Detail
