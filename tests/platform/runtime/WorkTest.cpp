#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/runtime/Work.h"

namespace Runtime::Testing {
namespace {

// An action that counts its runs in a shared counter, padded to the size under test; the
// counter's use count tells how many copies of the action are alive.
template <std::size_t Padding>
struct Counting {
    std::shared_ptr<int> Runs;
    std::array<char, Padding> Pad{};
    void operator()() const { ++*Runs; }
};

template <class Action>
class WorkTest : public testing::Test {};

// One that is kept inline and one that is too large for that.
using Actions = testing::Types<Counting<8>, Counting<Work::InlineSize>>;
TYPED_TEST_SUITE(WorkTest, Actions);

TYPED_TEST(WorkTest, RunsAfterMovesAndDestroysItsActionOnce) {
    auto runs = std::make_shared<int>(0);
    {
        Work first{TypeParam{runs}};
        Work second(std::move(first));
        Work third;
        third = std::move(second);
        EXPECT_FALSE(first);   // NOLINT(bugprone-use-after-move): emptied by the move
        EXPECT_FALSE(second);  // NOLINT(bugprone-use-after-move): emptied by the move
        ASSERT_TRUE(third);
        third();
        third();
        EXPECT_EQ(*runs, 2);
        EXPECT_EQ(runs.use_count(), 2);
    }
    EXPECT_EQ(runs.use_count(), 1);
}

TYPED_TEST(WorkTest, AssigningOverAnActionDestroysIt) {
    auto replaced = std::make_shared<int>(0);
    auto kept = std::make_shared<int>(0);
    Work work{TypeParam{replaced}};
    work = Work{TypeParam{kept}};
    EXPECT_EQ(replaced.use_count(), 1);
    work();
    EXPECT_EQ(*kept, 1);
    work = nullptr;
    EXPECT_FALSE(work);
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
}  // namespace Runtime::Testing
