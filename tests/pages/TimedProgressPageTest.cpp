// The timed step on a virtual clock: ten reports a second apart, then 1.0, the run counter and
// the outcome page for the run.

#include <chrono>
#include <climits>
#include <memory>
#include <vector>

#include "PageFixture.h"
#include "pages/ProgressOutcomePage0.h"
#include "pages/ProgressOutcomePage1.h"
#include "pages/ProgressOutcomePage2.h"
#include "pages/ProgressOutcomePage4.h"
#include "pages/TimedProgressPage.h"

namespace Tallowbrook {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Open() and RunOnce() push timed pages onto the App's modal stack, so the outcome pages they open
// can be read from Stack().
class TimedProgressPageTest : public PageTest {
protected:
    // Opens a timed page the way a progress button does and lets its routine start.
    std::shared_ptr<TimedProgressPage> Open() {
        auto page = std::make_shared<TimedProgressPage>();
        // The push's task is discarded. RunUntilIdle drains the loop so the push completes and the
        // routine reaches its first wait before the test looks.
        static_cast<void>(App->Navigation().PushModalAsync(page));
        Loop().RunUntilIdle();
        return page;
    }

    // Runs one timed page to its end and answers the class of the page it opened.
    const Runtime::Type& RunOnce() {
        Open();
        // Ten seconds cover all ten one-second waits, so the final 1.0 has been reported and its
        // outcome page is on top.
        Advance(seconds(10));
        return TopClass();
    }
};

TEST_F(TimedProgressPageTest, BarIsEmptyRightAfterConstruction) {
    const auto page = std::make_shared<TimedProgressPage>();
    EXPECT_EQ(page->progressBar->Progress(), 0.0);
    // Construction alone already starts one routine and creates its reporter, before any push.
    EXPECT_EQ(page->runningTasks.size(), 1u);
    ASSERT_NE(page->progressReporter, nullptr);
    // Lets the routine started by construction take its first step within this test.
    Loop().RunUntilIdle();
}

TEST_F(TimedProgressPageTest, ReportsFillTheBarASecondApartThenOpenTheOutcome) {
    const auto page = Open();
    const std::size_t before = Stack().size();
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(step);
        // Each value as the routine computes it: the float nearest to step / 10, widened.
        EXPECT_EQ(page->progressBar->Progress(),
                  static_cast<double>(static_cast<float>(step * 10) / 100.0F));
        // At 999 ms the current wait is one millisecond short of ending, so the value must not
        // change and no page may be pushed.
        Advance(milliseconds(999));
        EXPECT_EQ(page->progressBar->Progress(),
                  static_cast<double>(static_cast<float>(step * 10) / 100.0F));
        EXPECT_EQ(Stack().size(), before);
        // The last millisecond ends the wait. At step 3, for example, the bar moves from the float
        // nearest 0.3 to the float nearest 0.4.
        Advance(milliseconds(1));
    }
    // After the tenth wait ends, the eleventh value, exactly 1.0, has been reported.
    EXPECT_EQ(page->progressBar->Progress(), 1.0);
    EXPECT_EQ(Stack().size(), before + 1);
    // The first finished run is run number 1, so it opens ProgressOutcomePage1.
    EXPECT_EQ(&TopClass(), &ProgressOutcomePage1::ClassType());
    EXPECT_EQ(SessionState::ProgressRunCounter, 1);
}

TEST_F(TimedProgressPageTest, TheSecondReportIsTheFloatNearestATenth) {
    const auto page = Open();
    Advance(seconds(1));
    // 0.1F widened to double is 0.10000000149011612, not 0.1, which shows the bar receives a float
    // value.
    EXPECT_EQ(page->progressBar->Progress(), 0.10000000149011612);
}

TEST_F(TimedProgressPageTest, RunsAlternateBetweenTheTwoOutcomesAndResetStartsAgain) {
    EXPECT_EQ(&RunOnce(), &ProgressOutcomePage1::ClassType());
    EXPECT_EQ(&RunOnce(), &ProgressOutcomePage2::ClassType());
    EXPECT_EQ(&RunOnce(), &ProgressOutcomePage1::ClassType());
    // Reset returns the run counter to its start, so the next run is number 1 again.
    SessionState::Reset();
    EXPECT_EQ(&RunOnce(), &ProgressOutcomePage1::ClassType());
}

TEST_F(TimedProgressPageTest, EveryRunWritesTheCounterTypeOnceAndNeverTheNumber) {
    RunOnce();
    // Each run writes one line holding the counter's type name, never its value.
    EXPECT_EQ(Diagnostics, std::vector<std::string>{"System.Int32"});
    RunOnce();
    EXPECT_EQ(Diagnostics, (std::vector<std::string>{"System.Int32", "System.Int32"}));
}

TEST_F(TimedProgressPageTest, TwoPagesAtOnceEachAdvanceTheCounterInTheOrderTheyFinish) {
    const auto first = Open();
    // The first page is now four tenths in. The second starts its routine here, so it finishes 400
    // ms after the first.
    Advance(milliseconds(400));
    const auto second = Open();
    const std::size_t before = Stack().size();
    // 9600 ms more brings the first page to its 10 s total, while the second is only at 9.6 s.
    Advance(milliseconds(9600));
    ASSERT_EQ(Stack().size(), before + 1);
    // The page that finishes first gets run 1, whichever page was opened first.
    EXPECT_EQ(&TopClass(), &ProgressOutcomePage1::ClassType());
    Advance(milliseconds(400));
    ASSERT_EQ(Stack().size(), before + 2);
    EXPECT_EQ(&TopClass(), &ProgressOutcomePage2::ClassType());
    EXPECT_EQ(first->progressBar->Progress(), 1.0);
    EXPECT_EQ(second->progressBar->Progress(), 1.0);
}

TEST_F(TimedProgressPageTest, RunNumbersOutsideOneToFourOpenTheGeneralOutcome) {
    struct Case {
        std::int32_t CounterBefore;
        std::int32_t RunNumber;
        const Runtime::Type* Outcome;
    };
    // From 2 the counter goes back to 1, which makes runs alternate 1, 2; from any other value it
    // adds one. For example, 3 becomes 4 and opens ProgressOutcomePage4, 4 becomes 5 and opens the
    // general page, and INT_MAX is expected to give INT_MIN.
    const Case cases[] = {
        {-2, -1, &ProgressOutcomePage0::ClassType()},
        {-1, 0, &ProgressOutcomePage0::ClassType()},
        {0, 1, &ProgressOutcomePage1::ClassType()},
        {1, 2, &ProgressOutcomePage2::ClassType()},
        {2, 1, &ProgressOutcomePage1::ClassType()},
        {3, 4, &ProgressOutcomePage4::ClassType()},
        {4, 5, &ProgressOutcomePage0::ClassType()},
        {INT_MAX, INT_MIN, &ProgressOutcomePage0::ClassType()},
    };
    // One page serves every case. Calling OnProgressChanged directly with 1.0 takes the finishing
    // path without running the timed routine.
    const auto page = std::make_shared<TimedProgressPage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CounterBefore);
        SessionState::ProgressRunCounter = c.CounterBefore;
        // The sender is null; only the value decides what happens.
        page->OnProgressChanged(nullptr, 1.0F);
        EXPECT_EQ(SessionState::ProgressRunCounter, c.RunNumber);
        EXPECT_EQ(&TopClass(), c.Outcome);
    }
}

TEST_F(TimedProgressPageTest, OnlyExactlyOneAdvancesTheCounter) {
    const auto page = std::make_shared<TimedProgressPage>();
    const std::size_t before = Stack().size();
    // These are the floats just below and just above 1.0, plus a negative value; none equals 1.0
    // exactly.
    for (const float value : {0.9F, 0.99999994F, 1.0000001F, -1.0F}) {
        page->OnProgressChanged(nullptr, value);
    }
    EXPECT_EQ(Stack().size(), before);
    EXPECT_EQ(SessionState::ProgressRunCounter, 0);
    // No diagnostic line is written either, since that line comes only with the finishing value.
    EXPECT_TRUE(Diagnostics.empty());
}

TEST_F(TimedProgressPageTest, TheRoutineAloneReportsElevenValuesWithTenWaits) {
    auto reporter = std::make_shared<Runtime::Progress<float>>();
    std::vector<float> reported;
    // Collects each reported value through a delegate bound to a member function, with no page
    // involved.
    struct Sink {
        std::vector<float>* Values;
        void Take(const Runtime::Object&, float value) { Values->push_back(value); }
    } sink{&reported};
    reporter->ProgressChanged.Add(
        Runtime::Delegate<const Runtime::Object&, float>::Bind<&Sink::Take>(&sink));

    const Runtime::Task routine = TimedProgressPage::RunProgressAsync(reporter);
    // The first value, 0.0, is reported before any wait.
    Loop().RunUntilIdle();
    EXPECT_EQ(reported, std::vector<float>{0.0F});
    // Nine seconds give ten values, and the routine is still inside its tenth wait.
    Advance(seconds(9));
    EXPECT_EQ(reported.size(), 10u);
    EXPECT_FALSE(routine.IsCompleted());
    Advance(seconds(1));
    ASSERT_EQ(reported.size(), 11u);
    EXPECT_EQ(reported.back(), 1.0F);
    EXPECT_TRUE(routine.IsCompletedSuccessfully());
}

TEST_F(TimedProgressPageTest, ARoutineWithoutAReporterFaults) {
    const Runtime::Task routine = TimedProgressPage::RunProgressAsync(nullptr);
    // The fault is carried on the returned task instead of being thrown from the call.
    EXPECT_TRUE(routine.IsFaulted());
}

}  // namespace
}  // namespace Tallowbrook

namespace Tallowbrook {
namespace {

// A thousand timed pages at once, their routines on the pool and their delays all due together:
// each runs to its end once, and the runs alternate 1, 2 across them. Built to run clean under
// the thread sanitizer too.
TEST_F(TimedProgressPageTest, AThousandPagesAtOnceEachRunToTheirEnd) {
    constexpr std::size_t Pages = 1000;
    std::vector<std::shared_ptr<TimedProgressPage>> pages;
    for (std::size_t i = 0; i < Pages; ++i) {
        pages.push_back(std::make_shared<TimedProgressPage>());
        // Every push is made before the loop runs, so all thousand routines start together and
        // their waits end at the same virtual instant.
        static_cast<void>(App->Navigation().PushModalAsync(pages.back()));
    }
    Loop().RunUntilIdle();
    const std::size_t before = Stack().size();
    // A single advance ends every wait at once; the order in which pages then finish decides each
    // run number.
    Advance(seconds(10));

    for (const auto& page : pages) {
        ASSERT_EQ(page->progressBar->Progress(), 1.0);
    }
    ASSERT_EQ(Stack().size(), before + Pages);
    std::size_t odd = 0;
    for (std::size_t i = before; i < Stack().size(); ++i) {
        // Counts ProgressOutcomePage1 among the newly pushed pages. Alternation gives 500 of 1000.
        odd += &Stack()[i]->GetType() == &ProgressOutcomePage1::ClassType() ? 1 : 0;
    }
    EXPECT_EQ(odd, Pages / 2);
    // Each page writes exactly one diagnostic line.
    EXPECT_EQ(Diagnostics.size(), Pages);
    // An even number of runs starting from 0 leaves the counter at 2.
    EXPECT_EQ(SessionState::ProgressRunCounter, 2);
}

}  // namespace
}  // namespace Tallowbrook
