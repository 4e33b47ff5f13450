/*
 * Compares text under an ICU collator opened once per culture. For IsPrefix, PrefixElements keeps
 * the elements of the last prefix, StartsWithPrefix steps a reused source iterator against them,
 * and answers_ remembers results per source, all behind prefixLock_. IndexOf runs an ICU string
 * search on fresh UTF-16 copies and maps the hit back to a byte offset. ReplaceOrdinal needs no
 * collator.
 */
#include "platform/runtime/CompareInfo.h"

#include <fmt/format.h>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/usearch.h>

#include <memory>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IcuText.h"

namespace Runtime {
namespace {

// Collation element values of ICU's element iterator (the C API leaves them to the C++ one).
constexpr int32_t IgnorableElement = 0;
// Masks for the primary and secondary weights of an element. A combining mark has a secondary
// weight and no primary one.
constexpr int32_t PrimaryMask = static_cast<int32_t>(0xFFFF0000U);
constexpr int32_t SecondaryMask = 0x0000FF00;

struct ElementsCloser {
    void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};
using ElementsPtr = std::unique_ptr<UCollationElements, ElementsCloser>;

struct SearchCloser {
    void operator()(UStringSearch* search) const { usearch_close(search); }
};

ElementsPtr OpenElements(const UCollator* collator, const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    ElementsPtr elements(
        ucol_openElements(collator, text.data(), static_cast<int32_t>(text.size()), &status));
    if (U_FAILURE(status)) {
        throw InvalidOperationException(
            fmt::format("ICU cannot iterate collation elements: {}.", u_errorName(status)));
    }
    return elements;
}

}  // namespace

// Because this throws when ucol_open fails, the destructor never sees an unset collator_.
CompareInfo::CompareInfo(const std::string& localeId) {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(localeId.c_str(), &status);
    if (U_FAILURE(status)) {
        throw ArgumentException(fmt::format("ICU has no collation for locale '{}': {}.", localeId,
                                            u_errorName(status)));
    }
}

// sourceElements_ is set only once IsPrefix has walked a source, so it is closed only in that
// case.
CompareInfo::~CompareInfo() {
    if (sourceElements_ != nullptr) {
        ucol_closeElements(sourceElements_);
    }
    ucol_close(collator_);
}

// PrefixElements runs before the answers_ lookup because a new prefix clears answers_, so any kept
// answer belongs to this prefix. Answers are stored only when ICU did not fail. At MaxAnswers
// entries the table is emptied all at once, so the 257th distinct source starts it afresh.
bool CompareInfo::IsPrefix(std::string_view source, std::string_view prefix) const {
    if (prefix.empty()) {
        return true;
    }
    const std::lock_guard lock(prefixLock_);
    if (!PrefixElements(prefix)) {
        return false;
    }
    if (const auto known = answers_.find(source); known != answers_.end()) {
        return known->second;
    }
    bool failed = false;
    const bool answer = StartsWithPrefix(source, failed);
    if (!failed) {
        if (answers_.size() == MaxAnswers) {
            answers_.clear();
        }
        answers_.emplace(source, answer);
    }
    return answer;
}

bool CompareInfo::StartsWithPrefix(std::string_view source, bool& failed) const {
    // The iterator is opened once and after that only retargeted with ucol_setText.
    source16_ = IcuText::ToUtf16(source);
    UErrorCode status = U_ZERO_ERROR;
    if (sourceElements_ == nullptr) {
        sourceElements_ = OpenElements(collator_, source16_).release();
    } else {
        ucol_setText(sourceElements_, source16_.data(), static_cast<int32_t>(source16_.size()),
                     &status);
        if (U_FAILURE(status)) {
            failed = true;
            return false;
        }
    }
    // Walk both element sequences together, skipping ignorable elements on either side.
    std::size_t next = 0;
    bool movePrefix = true;
    bool moveSource = true;
    int32_t prefixElement = IgnorableElement;
    int32_t sourceElement = IgnorableElement;
    // An ignorable element on one side is dropped while the other side's element waits a round. A
    // source that ends first yields UCOL_NULLORDER, which differs from any remaining prefix
    // element and gives false.
    while (true) {
        if (movePrefix) {
            prefixElement =
                next < prefixElements_.size() ? prefixElements_[next++] : UCOL_NULLORDER;
        }
        if (moveSource) {
            sourceElement = ucol_next(sourceElements_, &status);
        }
        if (U_FAILURE(status)) {
            failed = true;
            return false;
        }
        movePrefix = true;
        moveSource = true;
        if (prefixElement == UCOL_NULLORDER) {
            // The prefix ended: a combining mark right after it belongs to the last character.
            const bool combining =
                sourceElement != UCOL_NULLORDER && sourceElement != IgnorableElement &&
                (sourceElement & PrimaryMask) == 0 && (sourceElement & SecondaryMask) != 0;
            return !combining;
        }
        if (prefixElement == IgnorableElement) {
            moveSource = false;
        } else if (sourceElement == IgnorableElement) {
            movePrefix = false;
        } else if (prefixElement != sourceElement) {
            return false;
        }
    }
}

// prefixCached_ is dropped first, so a failure part way keeps nothing and the next call builds
// again. answers_ is cleared because its answers were for the old prefix.
bool CompareInfo::PrefixElements(std::string_view prefix) const {
    if (prefixCached_ && cachedPrefix_ == prefix) {
        return true;
    }
    prefixCached_ = false;
    prefixElements_.clear();
    answers_.clear();
    const std::u16string prefix16 = IcuText::ToUtf16(prefix);
    const ElementsPtr elements = OpenElements(collator_, prefix16);
    UErrorCode status = U_ZERO_ERROR;
    for (int32_t element = ucol_next(elements.get(), &status); element != UCOL_NULLORDER;
         element = ucol_next(elements.get(), &status)) {
        if (U_FAILURE(status)) {
            return false;
        }
        prefixElements_.push_back(element);
    }
    if (U_FAILURE(status)) {
        return false;
    }
    cachedPrefix_.assign(prefix);
    prefixCached_ = true;
    return true;
}

// An ignorable value returns 0 even for an empty source, because that check comes first. offsets
// maps each UTF-16 index of source16 to its byte offset in source. A failing search gives npos,
// not an exception.
std::size_t CompareInfo::IndexOf(std::string_view source, std::string_view value) const {
    if (value.empty()) {
        return 0;
    }
    std::vector<std::size_t> offsets;
    const std::u16string source16 = IcuText::ToUtf16(source, &offsets);
    const std::u16string value16 = IcuText::ToUtf16(value);
    if (IsIgnorable(value16)) {
        return 0;
    }
    if (source16.empty()) {
        return std::string_view::npos;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UStringSearch, SearchCloser> search(usearch_openFromCollator(
        value16.data(), static_cast<int32_t>(value16.size()), source16.data(),
        static_cast<int32_t>(source16.size()), collator_, nullptr, &status));
    if (U_FAILURE(status)) {
        throw InvalidOperationException(
            fmt::format("ICU cannot search the text: {}.", u_errorName(status)));
    }
    const int32_t index = usearch_first(search.get(), &status);
    if (U_FAILURE(status) || index == USEARCH_DONE) {
        return std::string_view::npos;
    }
    return offsets[static_cast<std::size_t>(index)];
}

bool CompareInfo::IsIgnorable(const std::u16string& text) const {
    const ElementsPtr elements = OpenElements(collator_, text);
    UErrorCode status = U_ZERO_ERROR;
    for (int32_t element = ucol_next(elements.get(), &status);
         U_SUCCESS(status) && element != UCOL_NULLORDER;
         element = ucol_next(elements.get(), &status)) {
        if (element != IgnorableElement) {
            return false;
        }
    }
    return true;
}

// Example: text "aaa", oldValue "aa", newValue "b". The hit at 0 writes "b" and start becomes 2,
// nothing is found from 2, and the tail gives "ba". Searching text rather than out keeps inserted
// text from matching.
std::string CompareInfo::ReplaceOrdinal(std::string_view text, std::string_view oldValue,
                                        std::string_view newValue) {
    if (oldValue.empty()) {
        throw ArgumentException("String cannot be of zero length. (Parameter 'oldValue')");
    }
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t hit = text.find(oldValue); hit != std::string_view::npos;
         hit = text.find(oldValue, start)) {
        out.append(text, start, hit - start);
        out.append(newValue);
        start = hit + oldValue.size();
    }
    out.append(text, start);
    return out;
}

}  // namespace Runtime
