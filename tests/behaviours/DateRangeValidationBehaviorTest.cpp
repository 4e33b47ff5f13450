/*
 * Tests DateRangeValidationBehavior on a DatePicker. SetToday installs a virtual clock, widens the
 * picker's bounds and only then attaches the behaviour. Pick moves the date a number of days from
 * today and reads the colour the behaviour left. In the steps, today and earlier days are Crimson,
 * days 1 to 100 ahead keep the default colour and day 101 is Crimson. The window is measured in
 * days of the year, so it does not cross into January.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "behaviours/DateRangeValidationBehavior.h"
#include "platform/kit/Colors.h"
#include "platform/kit/Label.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/VirtualClock.h"

namespace Tallowbrook {
namespace {

constexpr Runtime::Color Invalid = Kit::Colors::Crimson;
constexpr Runtime::Color Valid = Kit::Colors::Default;

// Today is fixed by a virtual clock, at noon UTC, so that the local date is the same day or the
// next whatever the time zone.
class DateRangeValidationBehaviorTest : public testing::Test {
protected:
    void SetToday(std::chrono::sys_days day) {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>(
            Runtime::Clock::WallTime(day + std::chrono::hours(12))));
        // The bounds span 1900 to 2100 so every date a step picks lies inside them.
        picker->SetMinimumDate(Runtime::DateTime(1900, 1, 1));
        picker->SetMaximumDate(Runtime::DateTime(2100, 12, 31));
        picker->Behaviors().Add(behaviour);
    }
    // Clears the virtual clock so later tests read the real one.
    void TearDown() override { Runtime::Clock::SetCurrent(nullptr); }

    Runtime::Color Pick(int daysFromToday) {
        picker->SetDate(Runtime::DateTime::Now().Date().AddDays(daysFromToday));
        return picker->TextColor();
    }

    std::shared_ptr<Kit::DatePicker> picker = std::make_shared<Kit::DatePicker>();
    std::shared_ptr<DateRangeValidationBehavior> behaviour =
        std::make_shared<DateRangeValidationBehavior>();
};

TEST_F(DateRangeValidationBehaviorTest, ColoursByTheDayOfYearWindow) {
    using namespace std::chrono;
    // March 10 is day 69 of 2026, so +100 is day 169 (valid) and +101 is day 170 (invalid); the
    // steps alternate so the colour is shown changing in both directions.
    SetToday(sys_days(year(2026) / March / 10));
    const std::pair<int, Runtime::Color> steps[] = {{1, Valid},  {100, Valid}, {101, Invalid},
                                                    {50, Valid}, {0, Invalid}, {-5, Invalid},
                                                    {2, Valid}};
    for (const auto& [days, colour] : steps) {
        EXPECT_EQ(Pick(days), colour) << days;
    }
}

// Days of the year restart in January: a date early next year counts as before today.
TEST_F(DateRangeValidationBehaviorTest, TheWindowDoesNotReachIntoTheNextYear) {
    using namespace std::chrono;
    // December 20 is day 354: +5 is day 359 and valid, while +20 is January 9, day 9, which is
    // below 354 and so invalid.
    SetToday(sys_days(year(2026) / December / 20));
    EXPECT_EQ(Pick(5), Valid);
    EXPECT_EQ(Pick(20), Invalid);
}

TEST_F(DateRangeValidationBehaviorTest, AttachingAloneChangesNoColourAndDetachingKeepsTheLast) {
    using namespace std::chrono;
    // Blue is set before attaching, and attaching without a date change should leave it.
    picker->SetTextColor(Kit::Colors::Blue);
    SetToday(sys_days(year(2026) / March / 10));
    EXPECT_EQ(picker->TextColor(), Kit::Colors::Blue);

    EXPECT_EQ(Pick(-3), Invalid);
    picker->Behaviors().Remove(behaviour);
    // Three days ahead would be valid, but with the behaviour detached the Crimson from the last
    // pick stays.
    EXPECT_EQ(Pick(3), Invalid);
}

TEST_F(DateRangeValidationBehaviorTest, ASenderOfAnotherClassIsAnInvalidCast) {
    using namespace std::chrono;
    SetToday(sys_days(year(2026) / March / 10));
    const Runtime::DateTime today = Runtime::DateTime::Now().Date();
    // The event arguments are the old and the new date; a Label as sender cannot be taken as a
    // date picker.
    EXPECT_THROW(picker->DateSelected.Invoke(Runtime::Object(std::make_shared<Kit::Label>()),
                                             {today, today.AddDays(3)}),
                 Runtime::InvalidCastException);
}

}  // namespace
}  // namespace Tallowbrook
