/*
 * Answers the callouts of rewritten caseless back references. The constructor turns each reference
 * into a site: its two callout positions and the group numbers it may mean, with names resolved in
 * the pattern compiled as written. At match time the start callout compares the capture with the
 * subject under Turkic pairing and stores the end of the equal text in runEnd. The step callouts
 * then let the run of characters go on only up to that end.
 */
#include "platform/runtime/TurkicBackReferences.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/runtime/IcuText.h"
#include "platform/runtime/TurkicLetters.h"

namespace Runtime::Detail {
namespace {

using BackReference = TurkicCasePattern::BackReference;

// Each entry of PCRE2's name table is a group number in two big-endian bytes followed by the
// zero-terminated name. Duplicate names give several groups, and sorting puts the lowest number
// first.
std::vector<unsigned> GroupsNamed(std::string_view name, const pcre2_code* written) {
    std::uint32_t count = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(written, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(written, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(written, PCRE2_INFO_NAMETABLE, &table);
    std::vector<unsigned> groups;
    for (std::uint32_t i = 0; i < count; ++i) {
        const PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entrySize;
        if (reinterpret_cast<const char*>(entry + 2) == name) {
            groups.push_back(static_cast<unsigned>(entry[0] << 8 | entry[1]));
        }
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Two of the four letters are alike only when they share a Turkic pair, so i matches İ but not I,
// and a letter differs from every other character. The rest compare by ICU's default simple case
// folding.
bool SameIgnoringCase(char32_t a, char32_t b) {
    if (a == b) {
        return true;
    }
    const LetterSet pairA = TurkicPair(a);
    const LetterSet pairB = TurkicPair(b);
    if (pairA != 0 || pairB != 0) {
        return pairA == pairB;
    }
    return a != IcuText::InvalidCodePoint && b != IcuText::InvalidCodePoint &&
           u_foldCase(static_cast<UChar32>(a), U_FOLD_CASE_DEFAULT) ==
               u_foldCase(static_cast<UChar32>(b), U_FOLD_CASE_DEFAULT);
}

}  // namespace

TurkicBackReferences::TurkicBackReferences(const std::vector<BackReference>& references,
                                           const pcre2_code* written) {
    for (const BackReference& reference : references) {
        sites_.push_back({reference.start, reference.step,
                          reference.name.empty() ? std::vector<unsigned>{reference.group}
                                                 : GroupsNamed(reference.name, written)});
    }
}

std::optional<int> TurkicBackReferences::Answer(const pcre2_callout_block& block,
                                                std::size_t& runEnd) const {
    for (const Site& site : sites_) {
        // A step callout sits before each single character of the run. It lets the run go on while
        // the position is before runEnd and fails at runEnd, so the loop stops exactly there.
        if (block.callout_number == BackReference::StepCallout &&
            block.pattern_position == site.step) {
            return block.current_position < runEnd ? 0 : 1;
        }
        if (block.callout_number != BackReference::StartCallout ||
            block.pattern_position != site.start) {
            continue;
        }
        // The first listed group that is set counts; groups at or above capture_top have no valid
        // entry in the offset vector.
        const auto set = std::find_if(site.groups.begin(), site.groups.end(), [&](unsigned g) {
            return g < block.capture_top && block.offset_vector[std::size_t{2} * g] != PCRE2_UNSET;
        });
        if (set == site.groups.end()) {
            return 1;  // an unset group matches nothing
        }
        const std::string_view subject(reinterpret_cast<const char*>(block.subject),
                                       block.subject_length);
        const std::size_t captureStart = block.offset_vector[std::size_t{2} * *set];
        const std::string_view capture = subject.substr(
            captureStart, block.offset_vector[std::size_t{2} * *set + 1] - captureStart);
        std::size_t at = block.current_position;
        // Decode moves each index past one UTF-8 character, so the two sides may differ in bytes:
        // a captured ı (two bytes) against a subject I (one byte) moves at by one.
        for (std::size_t i = 0; i < capture.size();) {
            if (at >= subject.size() ||
                !SameIgnoringCase(IcuText::Decode(capture, i), IcuText::Decode(subject, at))) {
                return 1;
            }
        }
        // With an empty capture, runEnd is the current position and the first step callout fails,
        // so the run matches nothing.
        runEnd = at;
        return 0;
    }
    return std::nullopt;
}

}  // namespace Runtime::Detail
