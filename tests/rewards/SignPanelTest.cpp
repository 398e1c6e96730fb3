// The seven-day sign-in calendar, day by day on a pinned clock.
#include "RewardsTest.h"
#include "progress/ProgressKeys.h"
#include "rewards/SignDate.h"
#include "rewards/SignPanel.h"

using game::SignPanel;
using rewards_test::Local;

namespace {

// Plays the sign-in calendar through its panel, moving a pinned clock from one day to the next and
// checking energy, stored records, alerts and day markers. Each test starts at 5 energy, so the
// sums read as 5 plus the rewards of the days signed. OpenOn sets the time and reopens the panel,
// TapDay presses a day, and a missed day also needs the host's answer to a video. Later fixtures
// reuse this with unreadable start dates and check the day count by itself.
class SignIn : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        progress().SetBrawns(5);
    }
    // Days count from 0 here and in the store's keys, so day one is CheckInRecord0. The tests
    // expect 2 for a signed day and 1 for an unsigned one.
    int Record(int day) { return store().GetInt("CheckInRecord" + std::to_string(day)); }
    std::vector<int> Records() {
        std::vector<int> out;
        for (int i = 0; i < 7; ++i) out.push_back(Record(i));
        return out;
    }
    // The panel as the menu opens it, on the given local moment.
    SignPanel& OpenOn(engine::Clock::TimePoint when) {
        world().clock().Set(when);
        // A panel left open from an earlier moment is hidden first and given a second to go, so
        // that it opens afresh under the new time.
        if (SignPanel* old = ui().GetPanel<SignPanel>(); old && old->sceneObject().ActiveSelf()) {
            ui().HidePanel<SignPanel>();
            StepSeconds(1.0f);
        }
        return Open<SignPanel>();
    }
    bool TapDay(SignPanel& panel, int day) { return Tap(*panel.checkInButtons[static_cast<size_t>(day)].Get()); }
    // Reads the marker's own active flag and not that of its parents. The child argument is one of
    // the panel's marker constants, used as a child index of the day's button.
    bool Shown(SignPanel& panel, int day, int child) {
        return panel.checkInButtons[static_cast<size_t>(day)]->transform().GetChild(child)->sceneObject().ActiveSelf();
    }
};

TEST_F(SignIn, AFreshInstallSignsDayOneForTwoPointsAndStartsTheCycleToday) {
    SignPanel& panel = OpenOn(Local(2026, 12, 23, 10));
    EXPECT_TRUE(Shown(panel, 0, SignPanel::kTodayMarker));
    ASSERT_TRUE(TapDay(panel, 0));
    EXPECT_EQ(progress().Brawns(), 7);
    EXPECT_EQ(store().GetInt(game::ProgressKeys::CheckDayCount), 1);
    EXPECT_EQ(store().GetString(game::ProgressKeys::CheckDay), "12/23/2026");
    // The first signing writes all seven records, not just its own.
    EXPECT_EQ(Records(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(Shown(panel, 0, SignPanel::kSignedMarker));
    EXPECT_FALSE(Shown(panel, 0, SignPanel::kTodayMarker));
    EXPECT_TRUE(Shown(panel, 1, SignPanel::kOtherDayMarker));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Congratulations on signing get rewards!"});
    EXPECT_EQ(testing_support::RecentSounds(world()), std::vector<std::string>{"Sounds/Button"});
}

TEST_F(SignIn, TheSameDayAgainOnlySaysSignedIn) {
    SignPanel& morning = OpenOn(Local(2026, 12, 23, 8));
    TapDay(morning, 0);
    SignPanel& evening = OpenOn(Local(2026, 12, 23, 23, 30));
    TapDay(evening, 0);
    TapDay(evening, 1);
    EXPECT_EQ(progress().Brawns(), 7);
    // One alert from the morning and one for each evening tap: neither the signed day nor the next
    // one can be signed again on the same date.
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"Congratulations on signing get rewards!", "Signed in!", "Signed in!"}));
    EXPECT_EQ(store().GetInt(game::ProgressKeys::CheckDayCount), 1);
}

TEST_F(SignIn, LateEveningThenEarlyMorningIsTheNextDay) {
    SignPanel& evening = OpenOn(Local(2026, 12, 23, 23, 50));
    TapDay(evening, 0);
    SignPanel& morning = OpenOn(Local(2026, 12, 24, 0, 10));
    // Only twenty minutes have passed, but midnight lies between, so the difference is 1.
    EXPECT_EQ(morning.diffDay, 1);
    ASSERT_TRUE(TapDay(morning, 1));
    EXPECT_EQ(progress().Brawns(), 5 + 2 + 3);
    EXPECT_EQ(Records(), (std::vector<int>{2, 2, 1, 1, 1, 1, 1}));
}

TEST_F(SignIn, ThreeDaysLaterSignsDayFourAndTheMissedDaysAreMadeUpByVideo) {
    TapDay(OpenOn(Local(2026, 12, 23)), 0);
    SignPanel& panel = OpenOn(Local(2026, 12, 26));
    EXPECT_EQ(panel.diffDay, 3);
    EXPECT_TRUE(Shown(panel, 1, SignPanel::kMakeUpMarker));
    EXPECT_FALSE(Shown(panel, 3, SignPanel::kMakeUpMarker));
    TapDay(panel, 3);
    // Day four (index 3) is worth 7, giving 14; the two missed days add nothing yet.
    EXPECT_EQ(progress().Brawns(), 5 + 2 + 7);
    EXPECT_EQ(Records(), (std::vector<int>{2, 1, 1, 2, 1, 1, 1}));
    EXPECT_EQ(store().GetInt(game::ProgressKeys::CheckDayCount), 2);
    // The stored date is the first day of the cycle, not the last signing. Moving it forward would
    // shift every later day's index.
    EXPECT_EQ(store().GetString(game::ProgressKeys::CheckDay), "12/23/2026");

    // Day 2 (index 1), then day 3 (index 2): a video each, each day's own reward.
    TapDay(panel, 1);
    EXPECT_EQ(Arguments("TestADShowVideo"), std::vector<std::string>{"sign"});
    // The tap only asks for the video; the reward and the record wait for this answer.
    VideoSucceeds();
    TapDay(panel, 2);
    VideoSucceeds();
    EXPECT_EQ(progress().Brawns(), 5 + 2 + 7 + 3 + 5);
    EXPECT_EQ(Records(), (std::vector<int>{2, 2, 2, 2, 1, 1, 1}));
    EXPECT_TRUE(Shown(panel, 1, SignPanel::kSignedMarker));
    EXPECT_FALSE(Shown(panel, 1, SignPanel::kMakeUpMarker));
    EXPECT_EQ(store().GetInt(game::ProgressKeys::CheckDayCount), 2);  // make-ups do not count
}

TEST_F(SignIn, AMakeUpOfASignedDayStillAsksForTheVideoAndGrantsAgain) {
    SignPanel& panel = OpenOn(Local(2026, 12, 23));
    TapDay(panel, 0);
    // BuSign counts days from 1, unlike the button indexes: 1 pays day one's 2 points, for 5 + 2 +
    // 2 = 9. Calling it directly bypasses the day button.
    panel.BuSign(1);
    EXPECT_EQ(Arguments("TestADShowVideo"), std::vector<std::string>{"sign"});
    VideoSucceeds();
    EXPECT_EQ(progress().Brawns(), 5 + 2 + 2);
}

TEST_F(SignIn, AnUnfinishedVideoMakesUpNothing) {
    TapDay(OpenOn(Local(2026, 12, 23)), 0);
    SignPanel& panel = OpenOn(Local(2026, 12, 25));
    TapDay(panel, 1);
    VideoFails();
    EXPECT_EQ(progress().Brawns(), 7);
    EXPECT_EQ(Record(1), 1);
    EXPECT_EQ(Alerts().back(), "Only by watching the complete video can the endorsement be successful!");
}

TEST_F(SignIn, AVideoThatEndsAfterThePanelClosedStillSignsTheDay) {
    TapDay(OpenOn(Local(2026, 12, 23)), 0);
    SignPanel& panel = OpenOn(Local(2026, 12, 25));
    TapDay(panel, 1);
    // The host can answer at any time, so the grant must not depend on the panel still being open.
    ui().HidePanel<SignPanel>();
    StepSeconds(1.0f);
    VideoSucceeds();
    EXPECT_EQ(progress().Brawns(), 7 + 3);
    EXPECT_EQ(Record(1), 2);
}

TEST_F(SignIn, AfterTheSeventhDayANewWeekStartsOnDayOne) {
    TapDay(OpenOn(Local(2026, 12, 23)), 0);
    SignPanel& lastDay = OpenOn(Local(2026, 12, 29));
    EXPECT_EQ(lastDay.diffDay, 6);
    TapDay(lastDay, 6);
    EXPECT_EQ(progress().Brawns(), 5 + 2 + 15);
    SignPanel& nextWeek = OpenOn(Local(2026, 12, 30));
    // December 30 is seven days after the start, one past the last index of 6, so the count
    // returns to 0 and the next signing stores a new start date.
    EXPECT_EQ(nextWeek.diffDay, 0);
    EXPECT_TRUE(Shown(nextWeek, 0, SignPanel::kTodayMarker));
    TapDay(nextWeek, 0);
    EXPECT_EQ(progress().Brawns(), 5 + 2 + 15 + 2);
    EXPECT_EQ(store().GetString(game::ProgressKeys::CheckDay), "12/30/2026");
    EXPECT_EQ(Records(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1}));
}

class DamagedStartDate : public SignIn, public ::testing::WithParamInterface<const char*> {};

// A start date that cannot be read must reset the cycle without touching other progress. The store
// is given four signings and two signed days, so leftovers would show as a count of 5 or a second
// 2 among the records.
TEST_P(DamagedStartDate, IsLoggedAndTheCalendarStartsAfreshLeavingTheRestOfTheStore) {
    store().SetInt(game::ProgressKeys::CheckDayCount, 4);
    store().SetString(game::ProgressKeys::CheckDay, GetParam());
    store().SetInt("CheckInRecord0", 2);
    store().SetInt("CheckInRecord1", 2);
    progress().SetCoins(321);
    SignPanel& panel = OpenOn(Local(2026, 12, 23));
    EXPECT_TRUE(log->Contains("does not read as MM/dd/yyyy"));
    EXPECT_EQ(panel.diffDay, 0);
    EXPECT_TRUE(Shown(panel, 0, SignPanel::kTodayMarker));
    TapDay(panel, 0);
    EXPECT_EQ(progress().Brawns(), 7);
    EXPECT_EQ(store().GetString(game::ProgressKeys::CheckDay), "12/23/2026");
    EXPECT_EQ(store().GetInt(game::ProgressKeys::CheckDayCount), 1);
    EXPECT_EQ(Records(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(progress().Coins(), 321);
}

// Some texts come close to a date: 02/30/2026 has the right shape but names no real day, and the
// one with a time after it begins with a valid date. Both must be refused.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedStartDate,
                         ::testing::Values("", "garbage", "2026-12-23", "13/45/2026", "12/23/2026 10:00:00", "02/30/2026"));

// The expected days run from the start date to today's calendar date, whatever the hour.
struct DayDiff {
    const char* start;
    engine::Clock::TimePoint today;
    int days;
};

class SignDateDays : public ::testing::TestWithParam<DayDiff> {
protected:
    engine::World world;  // the clock today comes from
};

TEST_P(SignDateDays, CountsCalendarDaysNotHours) {
    world.clock().Set(GetParam().today);
    EXPECT_EQ(game::SignDate::DaysSince(world, GetParam().start), GetParam().days);
}

// The cases cross midnight by a minute, a year's end, and February 29 in leap year 2028. March 28
// to 30 spans the 2026 change to summer time in much of Europe, where dividing elapsed hours by 24
// could lose a day. A start in the future gives a negative count, not 0.
INSTANTIATE_TEST_SUITE_P(Cases, SignDateDays,
                         ::testing::Values(DayDiff{"12/23/2026", Local(2026, 12, 23, 23, 59), 0},
                                           DayDiff{"12/23/2026", Local(2026, 12, 24, 0, 1), 1},
                                           DayDiff{"12/30/2026", Local(2027, 1, 2, 9), 3},
                                           DayDiff{"02/28/2028", Local(2028, 3, 1, 9), 2},
                                           DayDiff{"03/28/2026", Local(2026, 3, 30, 1), 2},
                                           DayDiff{"12/25/2026", Local(2026, 12, 23), -2}));

}  // namespace
