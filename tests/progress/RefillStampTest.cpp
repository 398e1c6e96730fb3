/*
 * Checks the conversion between a clock time and its text stamp, in both directions and in several
 * time zones. Expected times are built directly in UTC, while the stamps are local time, so each
 * test first switches the process to a known zone. Parsing is held to one exact form and to dates
 * that exist; anything else must give an empty optional.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "progress/RefillStamp.h"

namespace {

using namespace std::chrono;
using engine::Clock;

// Does calendar arithmetic without consulting TZ, so the expected values do not depend on the
// conversion under test.
Clock::TimePoint Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

// Runs the test body in a given time zone and puts the machine's zone back afterwards.
class InZone {
public:
    explicit InZone(const char* zone) {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            // An unset TZ and an empty one are different states, so a variable that was missing is
            // removed again.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// In these rules the offset counts westwards, so CET-1 is one hour ahead of UTC. Summer time runs
// from the last Sunday of March to the last Sunday of October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(RefillStamp, IsLocalTimeInOneFixedFormAndReadsBack) {
    struct Case {
        const char* zone;
        Clock::TimePoint time;
        const char* text;
    };
    const Case cases[] = {
        {"UTC0", Utc(2026, 12, 23, 8, 5, 9), "12/23/2026 08:05:09"},
        {"JST-9", Utc(2026, 12, 23, 8, 5, 9), "12/23/2026 17:05:09"},
        {kNewYork, Utc(2027, 1, 1, 2, 0, 0), "12/31/2026 21:00:00"},
        {kBerlin, Utc(2026, 7, 1, 12, 0, 0), "07/01/2026 14:00:00"},
        {kBerlin, Utc(2026, 1, 1, 12, 0, 0), "01/01/2026 13:00:00"},
        {"UTC0", Utc(1970, 1, 1, 0, 0, 0), "01/01/1970 00:00:00"},
        {"UTC0", Utc(1969, 12, 31, 23, 59, 59), "12/31/1969 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        InZone zone(c.zone);
        EXPECT_EQ(game::FormatStamp(c.time), c.text);
        // For the 1969 case this is one millisecond before 1970, so the seconds must round down;
        // rounding towards zero would print 01/01/1970 00:00:00.
        EXPECT_EQ(game::FormatStamp(c.time + milliseconds(999)), c.text) << "the fraction is dropped";
        EXPECT_EQ(game::ParseStamp(c.text), c.time);
    }
}

TEST(RefillStamp, AcceptsRealCalendarDays) {
    InZone zone("UTC0");
    EXPECT_EQ(game::ParseStamp("02/29/2024 00:00:00"), Utc(2024, 2, 29, 0, 0, 0));
    // 2000 is a leap year because 400 divides it; 2100, refused below, is not.
    EXPECT_EQ(game::ParseStamp("02/29/2000 12:00:00"), Utc(2000, 2, 29, 12, 0, 0));
    EXPECT_EQ(game::ParseStamp("12/31/2261 23:59:59"), Utc(2261, 12, 31, 23, 59, 59));
    EXPECT_EQ(game::ParseStamp("01/01/1678 00:00:00"), Utc(1678, 1, 1, 0, 0, 0));
}

TEST(RefillStamp, RejectsAnythingButTheExactFormAndRealTimes) {
    const char* rejected[] = {
        "",
        "garbage",
        "12/23/2026 08:05:09 ",
        " 12/23/2026 08:05:09",
        "12/23/2026 08:05:09 PM",
        "12/23/2026 8:05:09",
        "12/23/26 08:05:09",
        "2026-12-23 08:05:09",
        "23.12.2026 08:05:09",
        "12-23-2026 08:05:09",
        "12/23/2026T08:05:09",
        "+1/23/2026 08:05:09",
        "1a/23/2026 08:05:09",
        "13/01/2026 00:00:00",
        "00/10/2026 00:00:00",
        "12/00/2026 00:00:00",
        "04/31/2026 00:00:00",
        "02/29/2025 00:00:00",
        "02/29/2100 00:00:00",
        "02/30/2024 00:00:00",
        "12/23/0000 00:00:00",
        "12/23/2026 24:00:00",
        "12/23/2026 23:60:00",
        "12/23/2026 23:59:60",
        "01/01/2263 00:00:00",  // past what the clock can count
        "12/31/9999 23:59:59",
        "01/01/1600 00:00:00",
    };
    for (const char* text : rejected) EXPECT_EQ(game::ParseStamp(text), std::nullopt) << '"' << text << '"';
}

TEST(RefillStamp, ATimeSkippedByTheSpringChangeReadsAsTheHourAfter) {
    InZone zone(kBerlin);
    // 29 March 2026: clocks jump from 02:00 to 03:00.
    EXPECT_EQ(game::ParseStamp("03/29/2026 02:30:00"), game::ParseStamp("03/29/2026 03:30:00"));
    // 03:30 is already summer time, two hours ahead of UTC, hence 01:30. The skipped 02:30 read
    // with the winter offset of one hour gives the same 01:30.
    EXPECT_EQ(game::ParseStamp("03/29/2026 03:30:00"), Utc(2026, 3, 29, 1, 30, 0));
}

}  // namespace
