// The summary's time in the calendar of the culture that LANG names, through the real program:
// the virtual clock is moved on to a fixed noon so the date is known.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Program.h"

namespace {

// Tuesday, 15 June 2100: 7 Rabi' al-Akhir 1524 (Umm al-Qura), 15 June 2643 (Thai Buddhist) and
// 25 Khordad 1479 (Persian).
constexpr std::chrono::sys_seconds Noon =
    std::chrono::sys_days{std::chrono::year{2100} / 6 / 15} + std::chrono::hours{12};

// The script waits from the start of the program's clock to Noon; the seconds it took to get
// going are masked.
std::string SummaryTimeAtNoon(const std::string& lang) {
    const auto wait =
        std::chrono::ceil<std::chrono::seconds>(Noon - std::chrono::system_clock::now()).count();
    // A wait is at most a day.
    std::string script;
    for (auto days = wait / 86400; days > 0; --days) {
        script += "wait 86400\n";
    }
    script += fmt::format("wait {}\ntap Continue\ntap Show summary\nshow\n", wait % 86400);
    const auto run = EndToEnd::RunScriptWithLang(lang, script);
    EXPECT_EQ(run.Status, 0) << lang << run.Err;
    const std::string prefix = "Entry sessionTimeEntry: ";
    const std::size_t start = run.Out.find(prefix);
    const std::size_t end = run.Out.find(" (colour", start);
    if (start == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << lang << run.Out;
        return {};
    }
    std::string time = run.Out.substr(start + prefix.size(), end - start - prefix.size());
    if (const std::size_t noon = time.find("12:00:"); noon != std::string::npos) {
        time.replace(noon + 6, 2, "ss");
    }
    return time;
}

TEST(CalendarTest, SummaryTimeIsInTheCulturesCalendar) {
    struct Case {
        const char* lang;
        const char* time;
    };
    const Case cases[] = {
        {"ar_SA.UTF-8",
         "\u0627\u0644\u062B\u0644\u0627\u062B\u0627\u0621\u060C 7 \u0631\u0628\u064A\u0639 "
         "\u0627\u0644\u0622\u062E\u0631 1524 \u0647\u0640 12:00:ss \u0645"},
        {"th_TH.UTF-8",
         "\u0E27\u0E31\u0E19\u0E2D\u0E31\u0E07\u0E04\u0E32\u0E23\u0E17\u0E35\u0E48 15 "
         "\u0E21\u0E34\u0E16\u0E38\u0E19\u0E32\u0E22\u0E19 \u0E1E.\u0E28. 2643 12:00:ss"},
        {"fa_IR.UTF-8",
         "1479 \u062E\u0631\u062F\u0627\u062F 25, \u0633\u0647\u200C\u0634\u0646\u0628\u0647 "
         "12:00:ss"},
        // A locale that names no culture is the invariant culture.
        {"xx_YY.UTF-8", "Tuesday, 15 June 2100 12:00:ss"},
        {"nonsense", "Tuesday, 15 June 2100 12:00:ss"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SummaryTimeAtNoon(c.lang), c.time) << c.lang;
    }
}

}  // namespace
