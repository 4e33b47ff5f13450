/*
 * Checks TimeSpan as the regex limit uses it. Milliseconds convert to whole ticks of 100 ns, cut
 * toward zero. NaN and values beyond the tick range are refused. Values compare by ticks and print
 * in a fixed form.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"

namespace Runtime {
namespace {

// One millisecond is 10,000 ticks, and fractions are cut, not rounded: 1.23456789 ms is
// 12,345.6789 ticks, kept as 12,345, and -1.99999 ms gives -19,999, not -20,000.
TEST(RegexTimeSpanTest, FromMillisecondsCutsToWholeTicks) {
    EXPECT_EQ(TimeSpan::FromMilliseconds(250.0).Ticks(), 2'500'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456789).Ticks(), 12'345);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.99999).Ticks(), -19'999);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(250.0).TotalMilliseconds(), 250.0);
    EXPECT_EQ(TimeSpan(5).TotalMilliseconds(), 0.0005);
}

// NaN is an argument error, while huge values and both infinities overflow. The largest accepted
// value, times 10,000, lands exactly on the int64 maximum.
TEST(RegexTimeSpanTest, FromMillisecondsRejectsNaNAndOverflow) {
    EXPECT_THROW(TimeSpan::FromMilliseconds(std::numeric_limits<double>::quiet_NaN()),
                 ArgumentException);
    EXPECT_THROW(TimeSpan::FromMilliseconds(1e300), OverflowException);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-std::numeric_limits<double>::infinity()),
                 OverflowException);
    EXPECT_EQ(TimeSpan::FromMilliseconds(922'337'203'685'477.5807).Ticks(),
              std::numeric_limits<std::int64_t>::max());
}

TEST(RegexTimeSpanTest, ComparesByTicks) {
    EXPECT_LT(TimeSpan(1), TimeSpan(2));
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.0), TimeSpan(10'000));
    EXPECT_GT(TimeSpan(0), TimeSpan(-1));
}

// The form is [-][d.]hh:mm:ss[.fffffff], with a zero fraction left out. 26 h 3 min 4.5 s prints as
// one day plus 02:03:04.5000000.
TEST(RegexTimeSpanTest, PrintsTheConstantForm) {
    EXPECT_EQ(TimeSpan(0).ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan::FromMilliseconds(250.0).ToString(), "00:00:00.2500000");
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1000.0).ToString(), "-00:00:01");
    EXPECT_EQ(TimeSpan::FromMilliseconds(((24.0 + 2) * 60 + 3) * 60'000 + 4'500).ToString(),
              "1.02:03:04.5000000");
}

}  // namespace
}  // namespace Runtime
