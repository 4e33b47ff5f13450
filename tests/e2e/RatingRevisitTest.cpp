// The rating page on a second visit, after the whole flow ran once: its stars count alone.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Program.h"

namespace {

using EndToEnd::ExpectLinesInOrder;
using EndToEnd::RunScript;

TEST(RatingRevisitTest, ASecondVisitRatesWithItsOwnFiveStars) {
    // The # notes name the page each tap is made on: the flow runs once with two stars, comes back
    // to PreProgressPage, and taps star4 there.
    const auto run = RunScript(
        "tap Continue                 # StartPage\n"
        "tap Show summary             # PreSummaryPage\n"
        "tap Continue                 # SessionSummaryPage\n"
        "tap Continue                 # PostSummaryPage\n"
        "tap star2                    # PreProgressPage, first visit\n"
        "tap Start progress\n"
        "waitfor ProgressOutcomePage1\n"
        "tap Finish\n"
        "tap Continue                 # SessionSummaryPage\n"
        "tap Continue                 # PostSummaryPage\n"
        "stack\n"
        "tap star4                    # PreProgressPage, second visit\n"
        "show\n");
    // A non-zero status prints the program's error text.
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The stack ends with the second visit.
    EXPECT_NE(run.Out.find("ProgressOutcomePage1\nSessionSummaryPage\nPostSummaryPage\n"
                           "PreProgressPage\n== PreProgressPage ==\n"),
              std::string::npos)
        << run.Out;
    // Expected after the heading: star1 to star4 on and star5 off, i.e. the second visit's four
    // stars rather than the first visit's two.
    std::vector<std::string> expected{"== PreProgressPage =="};
    for (int i = 1; i <= 5; ++i) {
        expected.push_back(fmt::format("Image star{}: Tallowbrook.iOS.images.star_{}.png 24x24", i,
                                       i <= 4 ? "on" : "off"));
    }
    // The label the test expects beside four stars.
    expected.emplace_back("Label ratingText: Very good");
    ExpectLinesInOrder(run.Out, expected);
}

}  // namespace
