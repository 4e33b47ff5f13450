/*
 * Tests the static session state. The four texts start at "Not recorded yet", the run counter at 0
 * and the time at DateTime's minimum. Reset restores the texts and the counter but leaves the time
 * alone. TearDown therefore clears the time by hand after Reset, so every test starts from the
 * initial state. The shared strings should all hold the initial session text.
 */
#include <gtest/gtest.h>

#include "app/SessionState.h"
#include "app/SharedStrings.h"

namespace Tallowbrook {
namespace {

class SessionStateTest : public ::testing::Test {
protected:
    void TearDown() override {
        SessionState::Reset();
        SessionState::SessionTime = Runtime::DateTime::MinValue();
    }

    static void ExpectInitialTexts() {
        EXPECT_EQ(SessionState::SessionText1, "Not recorded yet");
        EXPECT_EQ(SessionState::SessionText2, "Not recorded yet");
        EXPECT_EQ(SessionState::SessionText3, "Not recorded yet");
        EXPECT_EQ(SessionState::SessionText4, "Not recorded yet");
    }
};

TEST_F(SessionStateTest, StartsWithInitialTextsNoRunAndNoRecordedTime) {
    ExpectInitialTexts();
    EXPECT_EQ(SessionState::ProgressRunCounter, 0);
    EXPECT_EQ(SessionState::SessionTime, Runtime::DateTime::MinValue());
}

TEST_F(SessionStateTest, ResetRestoresTextsAndCounterButNotTheTime) {
    const Runtime::DateTime recorded(2024, 5, 6, 7, 8, 9);
    SessionState::SessionText1 = "a";
    // An empty text is set too, to show Reset restores it like any other.
    SessionState::SessionText2 = "";
    SessionState::SessionText3 = "c";
    SessionState::SessionText4 = "d";
    SessionState::ProgressRunCounter = 2;
    SessionState::SessionTime = recorded;

    SessionState::Reset();

    ExpectInitialTexts();
    EXPECT_EQ(SessionState::ProgressRunCounter, 0);
    EXPECT_EQ(SessionState::SessionTime, recorded);
}

TEST_F(SessionStateTest, TwoResetsLeaveWhatOneLeaves) {
    // A negative counter is also brought back to 0; the time is never set in this test, so it
    // stays at its minimum.
    SessionState::ProgressRunCounter = -7;
    SessionState::SessionText3 = "x";
    SessionState::Reset();
    SessionState::Reset();
    ExpectInitialTexts();
    EXPECT_EQ(SessionState::ProgressRunCounter, 0);
    EXPECT_EQ(SessionState::SessionTime, Runtime::DateTime::MinValue());
}

TEST(SharedStringsTest, AllFourHoldTheInitialSessionText) {
    // Taking the four by address lets one loop check them all.
    for (const std::string* text : {&SharedStrings::SharedString1, &SharedStrings::SharedString2,
                                    &SharedStrings::SharedString3, &SharedStrings::SharedString4}) {
        EXPECT_EQ(*text, InitialSessionText);
    }
}

}  // namespace
}  // namespace Tallowbrook
