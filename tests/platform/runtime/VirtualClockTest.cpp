// The virtual clock holds every calendar time that DateTime holds, and refuses to move past it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/DateTime.h"

namespace Runtime::Testing {
namespace {

using namespace std::chrono_literals;

// One tick, used to step just past either end of the range.
constexpr Clock::Duration kTick{1};

class VirtualClockTest : public RuntimeFixture {
protected:
    // Installs a fresh clock as the current one, so DateTime::UtcNow and the fixture's Loop read
    // it; the returned pointer lets a test move the clock directly.
    std::shared_ptr<VirtualClock> StartAt(Clock::WallTime start) {
        auto clock = std::make_shared<VirtualClock>(start);
        Clock::SetCurrent(clock);
        return clock;
    }
};

TEST_F(VirtualClockTest, StartsAnywhereInTheRangeOfDateTime) {
    struct Case {
        Clock::WallTime Start;
        bool Valid;
    };
    // Both ends are valid starts; one tick beyond either end must make the constructor throw.
    const Case cases[] = {{VirtualClock::First, true},
                          {VirtualClock::Last, true},
                          {VirtualClock::First - kTick, false},
                          {VirtualClock::Last + kTick, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start.time_since_epoch().count());
        if (c.Valid) {
            EXPECT_EQ(VirtualClock(c.Start).WallNow(), c.Start);
        } else {
            EXPECT_THROW(VirtualClock{c.Start}, ArgumentOutOfRangeException);
        }
    }
    // The ends line up with DateTime's MinValue and MaxValue.
    StartAt(VirtualClock::First);
    EXPECT_EQ(DateTime::UtcNow(), DateTime::MinValue());
    StartAt(VirtualClock::Last);
    EXPECT_EQ(DateTime::UtcNow(), DateTime::MaxValue());
}

TEST_F(VirtualClockTest, ReachesTheLastTickOfYear9999AndMovesNoFurther) {
    const auto clock = StartAt(VirtualClock::Last - 24h);
    // Moves through the loop and on the clock itself add up: 24h − 1 tick, then 1 tick, lands
    // exactly on Last.
    Loop().AdvanceClockBy(24h - kTick);
    clock->Advance(kTick);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999));
    EXPECT_EQ(clock->Remaining(), Clock::Duration::zero());

    const Clock::SteadyTime steady = clock->SteadyNow();
    // Every way of moving forward from Last throws, even a move by Duration::max; a zero move is
    // still allowed and leaves both times unchanged.
    EXPECT_THROW(Loop().AdvanceClockBy(kTick), ArgumentOutOfRangeException);
    EXPECT_THROW(clock->Advance(kTick), ArgumentOutOfRangeException);
    EXPECT_THROW(clock->AdvanceTo(steady + kTick), ArgumentOutOfRangeException);
    EXPECT_THROW(Loop().AdvanceClockBy(Clock::Duration::max()), ArgumentOutOfRangeException);
    Loop().AdvanceClockBy(Clock::Duration::zero());
    EXPECT_EQ(clock->SteadyNow(), steady);
    EXPECT_EQ(clock->WallNow(), VirtualClock::Last);
}

TEST_F(VirtualClockTest, AMoveBeyondTheEndIsRefusedBeforeAnyTimerOnTheWayFires) {
    const auto clock = StartAt(VirtualClock::Last - 2h);
    std::vector<int> fired;
    Loop().PostDelayed([&] { fired.push_back(1); }, 1h);
    // The move of 2h plus a tick is refused as a whole, so the timer due after 1h does not fire
    // and the wall time stays put.
    EXPECT_THROW(Loop().AdvanceClockBy(2h + kTick), ArgumentOutOfRangeException);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(clock->WallNow(), VirtualClock::Last - 2h);

    // Exactly 2h reaches Last and fires the timer on the way.
    Loop().AdvanceClockBy(2h);
    EXPECT_EQ(fired, std::vector<int>{1});
    EXPECT_EQ(clock->WallNow(), VirtualClock::Last);
}

}  // namespace
}  // namespace Runtime::Testing
