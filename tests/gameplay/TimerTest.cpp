// The level countdown: its text, its end, and its standstill with the game.
#include <gtest/gtest.h>

#include "GameplayTest.h"
#include "platform/core/Time.h"

namespace gameplay_test {
namespace {

class Countdown : public GameplayTest {
protected:
    // The countdown's text (the HUD shows it after its caption: tests/ui/hud).
    std::string Shown() { return timer().TimeNum; }
    // Every text the label shows over the given game time, without repeats.
    std::vector<std::string> Watch(float seconds) {
        // Each frame's text is compared only with the last one kept, so a text that came back
        // later would be listed again.
        std::vector<std::string> texts;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            StepFrames(1);
            if (texts.empty() || texts.back() != Shown()) texts.push_back(Shown());
        }
        return texts;
    }
    size_t LosePanelShows() const { return host->CallsOf("TestADShowNative").size(); }
};

// Builds the texts of a countdown within one minute, both ends included: Clock(0, 30, 1) gives
// thirty texts, from "00 : 30" to "00 : 01".
std::vector<std::string> Clock(int minutes, int fromSeconds, int toSeconds) {
    std::vector<std::string> out;
    for (int s = fromSeconds; s >= toSeconds; --s) {
        out.push_back("0" + std::to_string(minutes) + (s > 9 ? " : " : " : 0") + std::to_string(s));
    }
    return out;
}

TEST_F(Countdown, ALimitOfNoMinutesRunsThirtySecondsDownAndEndsOnceAfterAbout29) {
    data.levels[4].minutes = 0;
    Load(5);
    auto texts = Watch(28.9f);
    EXPECT_EQ(texts, Clock(0, 30, 1)) << "the first text a player sees is the full limit";
    EXPECT_FALSE(LoseShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(LoseShown());
    EXPECT_EQ(Shown(), "00 : 00");
    StepSeconds(10.0f);
    EXPECT_EQ(Shown(), "00 : 00");
    EXPECT_EQ(LosePanelShows(), 1u) << "zero is reported once";
    EXPECT_FALSE(manager().LevelDone);
}

TEST_F(Countdown, ALimitOfOneMinuteRollsOverAt01To0059AndEndsAfterAbout87Seconds) {
    data.levels[2].minutes = 1;
    Load(3);
    // A limit of one minute starts at 01 : 30. Thirty texts lead to 01 : 01, then the clock goes
    // straight to 00 : 59, with neither 01 : 00 nor 00 : 60 shown. About 29 and 58 seconds make up
    // the 87.
    std::vector<std::string> expected = Clock(1, 30, 1);
    auto rest = Clock(0, 59, 1);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Watch(86.8f), expected);
    EXPECT_FALSE(LoseShown());
    StepSeconds(0.4f);
    EXPECT_TRUE(LoseShown());
    EXPECT_EQ(Shown(), "00 : 00");
}

struct Step {
    int minutes;
    float sec;
    float delta;
    const char* text;
};

class ClockText : public Countdown, public ::testing::WithParamInterface<Step> {};

TEST_P(ClockText, SecondsBelowTenGetOneLeadingZeroAndMinutesAlwaysOne) {
    Load(4);
    StepFrames(1);
    game::Timer& clock = timer();
    // Step is called directly, so no frame runs between setting these values and reading the text.
    clock.tempTime = GetParam().minutes;
    clock.sec = GetParam().sec;
    clock.Step(GetParam().delta);
    EXPECT_EQ(clock.TimeNum, GetParam().text);
}

// The fraction is dropped after the step: 10.4 - 0.5 = 9.9 reads 09. In the third row 1.4 - 0.5 =
// 0.9 would read 0, so the clock takes a minute and shows 01 : 59.
INSTANTIATE_TEST_SUITE_P(Texts, ClockText,
                         ::testing::Values(Step{2, 10.6f, 0.5f, "02 : 10"}, Step{2, 10.4f, 0.5f, "02 : 09"},
                                           Step{2, 1.4f, 0.5f, "01 : 59"}, Step{10, 40.0f, 0.5f, "010 : 39"},
                                           Step{0, 5.0f, 0.5f, "00 : 04"}));

TEST_F(Countdown, AWinFreezesTheClockAtItsText) {
    Load(6);
    StepSeconds(5.0f);
    // Wins without driving: once no brick is tagged Destructible, the win panel is due on the next
    // frame.
    for (auto* brick : Bricks()) brick->tag = "Untagged";
    StepFrames(1);
    ASSERT_TRUE(WinShown());
    std::string atWin = Shown();
    EXPECT_EQ(atWin, "02 : 25");
    StepSeconds(30.0f);
    EXPECT_EQ(Shown(), atWin);
}

}  // namespace
}  // namespace gameplay_test
