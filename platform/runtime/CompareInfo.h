#pragma once
// Culture-aware comparison of text by the culture's ICU collation (the root collation for the
// invariant culture): the text type's default, case- and accent-sensitive, starts-with and
// search. Shared read-only between threads.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct UCollator;
struct UCollationElements;

namespace Runtime {

class CompareInfo {
public:
    // Opens the collation of an ICU locale id ("" for root). Throws ArgumentException when ICU
    // has no collation for it.
    explicit CompareInfo(const std::string& localeId);
    ~CompareInfo();
    CompareInfo(const CompareInfo&) = delete;
    CompareInfo& operator=(const CompareInfo&) = delete;

    // True when source begins with something equal to prefix under the collation; characters the
    // collation ignores count for nothing, and an empty prefix begins every text. A source that
    // continues with a combining mark after the prefix does not begin with it ("o\u0308" does
    // not begin with "o").
    bool IsPrefix(std::string_view source, std::string_view prefix) const;

    // Byte offset in source of the first match of value under the collation; 0 for a value that
    // is empty or made only of ignorable characters; npos when there is no match.
    std::size_t IndexOf(std::string_view source, std::string_view value) const;

    // Every occurrence of oldValue in text, byte for byte, left to right and not overlapping,
    // replaced by newValue; the inserted text is not searched again. Throws ArgumentException
    // when oldValue is empty.
    static std::string ReplaceOrdinal(std::string_view text, std::string_view oldValue,
                                      std::string_view newValue);

private:
    bool IsIgnorable(const std::u16string& text) const;
    // The collation elements of prefix, kept for the next call: callers ask about the same
    // prefix over and over. False when ICU fails. Needs prefixLock_.
    bool PrefixElements(std::string_view prefix) const;
    // Whether source begins with the kept prefix; failed is set when ICU fails. Needs prefixLock_.
    bool StartsWithPrefix(std::string_view source, bool& failed) const;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Answers kept per source for the kept prefix: the same names are asked about again and
    // again. Bounded, so odd callers cannot make it grow without end.
    static constexpr std::size_t MaxAnswers = 256;

    UCollator* collator_;
    // IsPrefix reuses its iterator and the last prefix's elements across calls and threads.
    mutable std::mutex prefixLock_;
    mutable UCollationElements* sourceElements_ = nullptr;
    mutable std::u16string source16_;
    mutable std::string cachedPrefix_;
    mutable bool prefixCached_ = false;
    mutable std::vector<int32_t> prefixElements_;
    mutable std::unordered_map<std::string, bool, TextHash, std::equal_to<>> answers_;
};

}  // namespace Runtime
