// The reachable flow through the real program, driven by scripts.

#include <gtest/gtest.h>

#include <chrono>

#include "Program.h"

namespace {

using EndToEnd::RunScript;

// From PreProgressPage, Start progress opens TimedProgressPage. After 5.5 virtual seconds the
// ten-cell bar is half full, and after 10 seconds the outcome page has been pushed on its own.
// Pages are only ever pushed, so Finish adds SessionSummaryPage as the twelfth entry instead of
// going back.
TEST(FlowTest, WalksEveryReachablePageOnTheVirtualClock) {
    const auto run = RunScript(
        "stack\n"
        "tap Continue                 # StartPage\n"
        "tap Show summary             # PreSummaryPage\n"
        "tap MainControl              # SessionSummaryPage\n"
        "tap Continue                 # PostSummaryPage\n"
        "tap Start progress           # PreProgressPage\n"
        "show\n"
        "wait 5.5\n"
        "show\n"
        "wait 4.5\n"
        "stack\n"
        "tap Start progress           # ProgressOutcomePage1\n"
        "waitfor ProgressOutcomePage2\n"
        "tap OutcomeControl\n"
        "waitfor ProgressOutcomePage1\n"
        "tap Finish\n"
        "stack\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The whole output is compared, so any extra line from a show, a waitfor or a tap fails the
    // test.
    EXPECT_EQ(run.Out,
              "StartPage\n"
              "== TimedProgressPage ==\n"
              "Label CommonHeader: Timed step\n"
              "Label: The bar fills in ten seconds; the outcome follows on its own.\n"
              "ProgressBar progressBar: [----------] 0.0\n"
              "== TimedProgressPage ==\n"
              "Label CommonHeader: Timed step\n"
              "Label: The bar fills in ten seconds; the outcome follows on its own.\n"
              "ProgressBar progressBar: [#####-----] 0.5\n"
              "StartPage\nPreSummaryPage\nSessionSummaryPage\nPostSummaryPage\nPreProgressPage\n"
              "TimedProgressPage\nProgressOutcomePage1\n"
              "StartPage\nPreSummaryPage\nSessionSummaryPage\nPostSummaryPage\nPreProgressPage\n"
              "TimedProgressPage\nProgressOutcomePage1\nTimedProgressPage\nProgressOutcomePage2\n"
              "TimedProgressPage\nProgressOutcomePage1\nSessionSummaryPage\n");
}

// StartControl1 opens a page with a two-row list. Back to start pushes StartPage again, so the
// last stack shows three pages.
TEST(FlowTest, GoesToTheTextListAndBack) {
    const auto run = RunScript(
        "tap StartControl1\n"
        "stack\n"
        "controls\n"
        "tap Back to start\n"
        "stack\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // These are searches rather than an exact match because the controls listing sits between the
    // two stacks.
    EXPECT_NE(run.Out.find("StartPage\nResourceTextListPage\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("textList\tListView\t2 rows\n"), std::string::npos) << run.Out;
    const std::string last = "StartPage\nResourceTextListPage\nStartPage\n";
    ASSERT_GE(run.Out.size(), last.size());
    EXPECT_EQ(run.Out.substr(run.Out.size() - last.size()), last);
}

// On the real clock, waitfor allows up to 30 seconds for the timed step to end.
TEST(FlowTest, TheTimedStepTakesTenSecondsOnTheRealClock) {
    const auto start = std::chrono::steady_clock::now();
    const auto run = RunScript(
        "tap Continue\n"
        "tap Show summary\n"
        "tap Continue\n"
        "tap Continue\n"
        "tap Start progress\n"
        "waitfor ProgressOutcomePage1 30\n"
        "stack\n",
        {"--clock", "real"});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("TimedProgressPage\nProgressOutcomePage1\n"), std::string::npos)
        << run.Out;
    // At least ten real seconds must pass, so the step is timed by wall time and not skipped.
    EXPECT_GE(elapsed, std::chrono::seconds(10));
}

}  // namespace
