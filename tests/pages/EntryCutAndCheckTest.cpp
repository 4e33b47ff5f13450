// Layout entries that carry both a length cut and a check: the colour left on the entry is the
// verdict on the text it keeps, whatever was typed past the limit.

#include <memory>
#include <string>

#include "PageFixture.h"
#include "behaviours/InvalidInputColor.h"
#include "pages/OrphanFormPage.h"
#include "pages/SessionSummaryPage.h"

namespace Tallowbrook {
namespace {

class EntryCutAndCheckTest : public PageTest {};

TEST_F(EntryCutAndCheckTest, TheColourJudgesTheTextThatStays) {
    const auto summary = std::make_shared<SessionSummaryPage>();
    const auto form = std::make_shared<OrphanFormPage>();
    const std::string limit = "abcdefghijklmnopqrstuvwx";
    const std::string twoUnits = "\xF0\x9F\x98\x80";
    struct Case {
        std::string Before;
        std::string Typed;
        std::string Kept;
    };
    const Case cases[] = {
        {limit, "!", limit},
        {limit.substr(0, 23), twoUnits, limit.substr(0, 23)},
        {limit, twoUnits, limit},
    };
    for (const auto& entry : {summary->sessionText1Entry, form->sessionText1Entry}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Before + c.Typed);
            entry->SetText(c.Before);
            entry->SetText(c.Before + c.Typed);
            EXPECT_EQ(entry->Text(), c.Kept);
            EXPECT_EQ(entry->TextColor(), InvalidInputColor::TextColorFor(true));
        }
    }
}

}  // namespace
}  // namespace Tallowbrook
