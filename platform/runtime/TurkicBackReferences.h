#pragma once
// The callouts that hold a rewritten back reference (see TurkicCasePattern) to its group's
// capture under Turkic letter case: i pairs with İ and I with ı; other letters fold as PCRE2
// folds them.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/runtime/TurkicCasePattern.h"

struct pcre2_real_code_8;
struct pcre2_callout_block_8;

namespace Runtime::Detail {

class TurkicBackReferences {
public:
    TurkicBackReferences() = default;
    // The rewrite's references, their names looked up in the pattern compiled as written.
    TurkicBackReferences(const std::vector<TurkicCasePattern::BackReference>& references,
                         const pcre2_real_code_8* written);

    bool Empty() const { return sites_.empty(); }

    // The answer to a callout of the rewrite: 0 to go on, 1 to fail there; nothing for any
    // other callout. runEnd carries, from a reference's first callout to the callouts of its
    // run, where the run must stop.
    std::optional<int> Answer(const pcre2_callout_block_8& block, std::size_t& runEnd) const;

private:
    struct Site {
        std::size_t start;
        std::size_t step;
        // The groups the reference names, in the order PCRE2 tries them: the first that is
        // set counts.
        std::vector<unsigned> groups;
    };

    std::vector<Site> sites_;
};

}  // namespace Runtime::Detail
