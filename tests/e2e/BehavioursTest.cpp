// The behaviours, converters and embedded images at work in the reachable pages, read back
// from the screen as the real program draws it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Program.h"
#include "platform/runtime/DateTime.h"

namespace {

using EndToEnd::ExpectLinesInOrder;
using EndToEnd::RunScript;

// Pads to a four-digit year and two-digit month and day, the form that the date command takes and
// the DatePicker line prints.
std::string IsoDate(const Runtime::DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

// Prints the start page, then two taps reach SessionSummaryPage, where the four summary entries
// live.
constexpr const char* ToSummary =
    "show\n"
    "tap Continue\n"
    "tap Show summary\n";

// Each image line gives the resource name the image was loaded under and its pixel size.
TEST(BehavioursTest, StartPageImagesLoadUnderTheirRewrittenNames) {
    const auto run = RunScript("show\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ExpectLinesInOrder("\n" + run.Out, {
                                           "== StartPage ==",
                                           "Image logo: Tallowbrook.iOS.images.logo.png 64x64",
                                           "Image banner: Tallowbrook.iOS.images.banner.png 160x40",
                                       });
}

// An entry's colour is Crimson when its check refuses the text and default when it accepts it.
// nameValid follows entry 1 and numberValid follows entry 3. Entry 1 refuses "9 lives", entry 2
// wants upper case, entry 3 takes " 1,250.5e3 " with spaces, grouping, a decimal and an exponent,
// and entry 4 takes "-42" but not "4.2".
TEST(BehavioursTest, SummaryEntriesCheckAndCutTheirText) {
    // "set" with no text empties the entry; "type" appends to what is there, and the second space
    // in "type ...  and" becomes part of the typed text.
    const auto run = RunScript(std::string(ToSummary) +
                               "set sessionText1Entry 9 lives\n"
                               "show\n"
                               "set sessionText1Entry\n"
                               "type sessionText1Entry Ada Lovelace\n"
                               "show\n"
                               "type sessionText1Entry  and more than enough\n"
                               "set sessionText2Entry ab1234\n"
                               "set sessionText3Entry twelve\n"
                               "set sessionText4Entry 4.2\n"
                               "show\n"
                               "set sessionText2Entry AB1234\n"
                               "set sessionText3Entry  1,250.5e3 \n"
                               "set sessionText4Entry -42\n"
                               "show\n"
                               "set sessionText2Entry AB1234AB1234AB1234AB1234AB1234\n"
                               "set sessionText4Entry 2147483648\n"
                               "show\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // "Ada Lovelace" is 12 characters and " and more than enough" is appended, so the cut at 24
    // keeps " and more th", 12 more.
    ExpectLinesInOrder(run.Out,
                       {
                           "== SessionSummaryPage ==",
                           "Entry sessionText1Entry: 9 lives (colour: Crimson)",
                           "Label nameValid: invalid",
                           "Entry sessionText1Entry: Ada Lovelace (colour: default)",
                           "Label nameValid: valid",
                           // Cut at 24 characters while typing.
                           "Entry sessionText1Entry: Ada Lovelace and more th (colour: default)",
                           "Label nameValid: valid",
                           "Entry sessionText2Entry: ab1234 (colour: Crimson)",
                           "Entry sessionText3Entry: twelve (colour: Crimson)",
                           "Label numberValid: invalid",
                           "Entry sessionText4Entry: 4.2 (colour: Crimson)",
                           "Entry sessionText2Entry: AB1234 (colour: default)",
                           "Entry sessionText3Entry:  1,250.5e3  (colour: default)",
                           "Label numberValid: valid",
                           "Entry sessionText4Entry: -42 (colour: default)",
                           "Entry sessionText2Entry: AB1234AB1234AB1234AB1234 (colour: Crimson)",
                           "Entry sessionText4Entry: 2147483648 (colour: Crimson)",
                       });
}

// The first date after today whose day of the year is 1 to 100 days after today's, the window
// the date picker accepts.
Runtime::DateTime DateInsideTheWindow(const Runtime::DateTime& today) {
    // Usually returns tomorrow: day 200 gives tomorrow day 201, a difference of 1. After New Year
    // the difference is negative, so the loop runs on until a later date's day of the year passes
    // today's again.
    for (Runtime::DateTime date = today.AddDays(1);; date = date.AddDays(1)) {
        const int difference = date.DayOfYear() - today.DayOfYear();
        if (difference > 0 && difference <= 100) {
            return date;
        }
    }
}

// A further Continue reaches PostSummaryPage. Today is outside the window, with a difference of 0,
// so its picker turns Crimson. Mood index 2 is Busy because index 0 is the "Choose one"
// placeholder, and index 0 leaves moodText empty. Each tap toggles the switch, and reminderText
// shows the on/off phrase.
TEST(BehavioursTest, PostSummaryDatePickerSwitchAndPickerShowThroughTheirBindings) {
    // Only the UTC date is kept, so the day arithmetic starts from midnight.
    const Runtime::DateTime today = Runtime::DateTime::UtcNow().Date();
    const std::string inside = IsoDate(DateInsideTheWindow(today));
    const auto run = RunScript(std::string(ToSummary) +
                               "tap Continue\n"
                               "show\n"
                               "date visitDate " +
                               inside +
                               "\n"
                               "pick mood 2\n"
                               "tap reminder\n"
                               "show\n"
                               "date visitDate " +
                               IsoDate(today) +
                               "\n"
                               "pick mood 0\n"
                               "tap reminder\n"
                               "show\n"
                               "date visitDate " +
                               inside +
                               "\n"
                               "show\n");
    // ASSERT stops the test on failure, so the lines are never matched against an error run.
    ASSERT_EQ(run.Status, 0) << run.Err;
    ExpectLinesInOrder(run.Out,
                       {
                           "== PostSummaryPage ==",
                           "Label reminderText: Switched off",
                           "DatePicker visitDate: " + inside + " (colour: default)",
                           "Picker mood: Busy (items: Choose one | Calm | [Busy] | Tired)",
                           "Label moodText: Busy",
                           "Switch reminder: on",
                           "Label reminderText: Switched on",
                           "DatePicker visitDate: " + IsoDate(today) + " (colour: Crimson)",
                           "Label moodText",
                           "Switch reminder: off",
                           "Label reminderText: Switched off",
                           "DatePicker visitDate: " + inside + " (colour: default)",
                       });
}

// Tapping star N shows stars 1 to N on and the rest off, and ratingText names N. Before any tap
// all five are off and the label is empty. Tapping star1 after star5 clears the higher stars.
TEST(BehavioursTest, PreProgressStarsMarkTheTappedPlaceAndShowItsRating) {
    const std::string on = "Tallowbrook.iOS.images.star_on.png 24x24";
    const std::string off = "Tallowbrook.iOS.images.star_off.png 24x24";
    const auto run = RunScript(std::string(ToSummary) +
                               "tap Continue\n"
                               "tap Continue\n"
                               "show\n"
                               "tap star3\n"
                               "show\n"
                               "tap star5\n"
                               "show\n"
                               "tap star1\n"
                               "show\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Builds the five star lines and the rating line one show prints; an empty rating prints the
    // label with no colon.
    const auto stars = [&](int marked, const std::string& rating) {
        std::vector<std::string> lines;
        for (int i = 1; i <= 5; ++i) {
            lines.push_back(fmt::format("Image star{}: {}", i, i <= marked ? on : off));
        }
        lines.push_back(rating.empty() ? "Label ratingText" : "Label ratingText: " + rating);
        return lines;
    };
    std::vector<std::string> expected{"== PreProgressPage =="};
    // Each pair gives the marked count and rating for one show, in the order the script taps.
    for (const auto& [marked, rating] : std::vector<std::pair<int, std::string>>{
             {0, ""}, {3, "Good"}, {5, "Excellent"}, {1, "Poor"}}) {
        const auto lines = stars(marked, rating);
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    ExpectLinesInOrder(run.Out, expected);
}

// Under the Hebrew culture a plain hyphen-minus is accepted as the sign, both leading and inside
// an exponent.
TEST(BehavioursTest, HebrewNumbersTakeTheSignAsTyped) {
    const auto run = EndToEnd::RunScriptWithLang("he_IL.UTF-8", std::string(ToSummary) +
                                                                    "set sessionText3Entry -5\n"
                                                                    "set sessionText4Entry -5\n"
                                                                    "show\n"
                                                                    "set sessionText3Entry 2e-1\n"
                                                                    "show\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ExpectLinesInOrder(run.Out, {
                                    "Entry sessionText3Entry: -5 (colour: default)",
                                    "Label numberValid: valid",
                                    "Entry sessionText4Entry: -5 (colour: default)",
                                    "Entry sessionText3Entry: 2e-1 (colour: default)",
                                    "Label numberValid: valid",
                                });
}

// "1," is refused and "1,000" accepted: the comma counts only with digits on both sides.
TEST(BehavioursTest, EnglishGroupSeparatorStandsOnlyBetweenDigits) {
    const auto run = EndToEnd::RunScriptWithLang("en_US.UTF-8", std::string(ToSummary) +
                                                                    "set sessionText3Entry 1,\n"
                                                                    "show\n"
                                                                    "set sessionText3Entry 1,000\n"
                                                                    "show\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ExpectLinesInOrder(run.Out, {
                                    "Entry sessionText3Entry: 1, (colour: Crimson)",
                                    "Label numberValid: invalid",
                                    "Entry sessionText3Entry: 1,000 (colour: default)",
                                    "Label numberValid: valid",
                                });
}

TEST(BehavioursTest, NameCheckIgnoresCaseByTheCulturesDottedAndDotlessI) {
    const std::string script = std::string(ToSummary) +
                               "set sessionText1Entry Ian\n"
                               "show\n"
                               "set sessionText1Entry \u0130an\n"
                               "show\n";
    // Turkish and Azerbaijani lower-case I to dotless ı, and İ to i.
    for (const char* locale : {"tr_TR.UTF-8", "az_AZ.UTF-8"}) {
        // The locale is streamed so a failure names it, and ASSERT ends the whole test at the
        // first failing locale.
        const auto run = EndToEnd::RunScriptWithLang(locale, script);
        ASSERT_EQ(run.Status, 0) << locale << run.Err;
        ExpectLinesInOrder(
            run.Out,
            {"Entry sessionText1Entry: Ian (colour: Crimson)", "Label nameValid: invalid",
             "Entry sessionText1Entry: \u0130an (colour: default)", "Label nameValid: valid"});
    }
    for (const char* locale : {"en_US.UTF-8", "C"}) {
        const auto run = EndToEnd::RunScriptWithLang(locale, script);
        ASSERT_EQ(run.Status, 0) << locale << run.Err;
        ExpectLinesInOrder(
            run.Out, {"Entry sessionText1Entry: Ian (colour: default)", "Label nameValid: valid"});
    }
}

}  // namespace
