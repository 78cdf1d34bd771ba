/*
 * Checks the emulated date, timer and delay functions against a clock that the test controls. The
 * fixture attaches a fake front end whose `now` field stands for elapsed seconds, so a test sets
 * the start, moves `now` and reads the results. The last test runs with no front end attached,
 * where waiting itself moves the time.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_front_end.h"
#include "pc/machine/clock.h"
#include "pc/machine/machine.h"

namespace pc {
namespace {

std::string Text(const Date& d) {
    return std::to_string(d.year) + '-' + std::to_string(d.month) + '-' + std::to_string(d.day);
}

using testing::FakeFrontEnd;
using testing::ScopedFrontEnd;

class ClockTest : public ::testing::Test {
protected:
    FakeFrontEnd frontEnd;
    // Holds on to frontEnd, so it must be declared after it: members are destroyed in reverse
    // order.
    ScopedFrontEnd attached{frontEnd};
};

TEST_F(ClockTest, TimeOfDayWrapsAtMidnightAndTheDateMovesOn) {
    struct Case {
        const char* name;
        Date start;
        double startSeconds, elapsed;
        Date today;
        double timer;
    } const cases[] = {
        {"same day", {1993, 6, 15}, 3600, 60.25, {1993, 6, 15}, 3660.25},
        {"past midnight", {1993, 6, 15}, 86399.5, 1.0, {1993, 6, 16}, 0.5},
        {"new year", {1993, 12, 31}, 86000, 1000, {1994, 1, 1}, 600},
        {"leap day", {1992, 2, 28}, 0, 86400, {1992, 2, 29}, 0},
        {"century not leap", {1900, 2, 28}, 0, 86400, {1900, 3, 1}, 0},
        {"400-year leap", {2000, 2, 28}, 43200, 86400, {2000, 2, 29}, 43200},
        {"many days", {1993, 1, 30}, 0, 40 * 86400.0 + 7, {1993, 3, 11}, 7},
        {"start given past a day", {1993, 1, 31}, 90000, 0, {1993, 2, 1}, 3600},
        {"start date out of range counts on", {1993, 2, 30}, 0, 0, {1993, 3, 2}, 0},
    };
    // The start is set while now is 0, so elapsed counts from it. Forty days from 30 January 1993
    // pass 1 February (2) and 1 March (30) to reach 11 March.
    for (const auto& c : cases) {
        frontEnd.now = 0;
        SetClockStart(c.start, c.startSeconds);
        frontEnd.now = c.elapsed;
        EXPECT_EQ(Text(Today()), Text(c.today)) << c.name;
        EXPECT_NEAR(Timer(), c.timer, 0.01) << c.name;
    }
}

TEST_F(ClockTest, TimerStaysBelowMidnightInSinglePrecision) {
    // The nearest float to 86399.999 is 86400, so plain rounding would show midnight before the
    // date has changed.
    SetClockStart({1993, 6, 15}, 86399.999);
    EXPECT_LT(Timer(), 86400.0f);
    EXPECT_EQ(Text(Today()), "1993-6-15");
}

TEST_F(ClockTest, UptimeIsTheFrontEndsClock) {
    frontEnd.now = 12.5;
    EXPECT_EQ(Uptime(), 12.5);
}

TEST_F(ClockTest, DelayLetsExactlyTheTimePassThroughTheFrontEnd) {
    frontEnd.now = 100;
    Delay(2.5);
    EXPECT_NEAR(frontEnd.now, 102.5, 1e-9);
    EXPECT_FALSE(frontEnd.waits.empty());
    const size_t waits = frontEnd.waits.size();
    Delay(0);
    Delay(-1);
    EXPECT_EQ(frontEnd.waits.size(), waits) << "nothing to wait for";
}

TEST(VirtualClockTest, WithoutFrontEndOnlyWaitingMovesTheClock) {
    ASSERT_EQ(CurrentFrontEnd(), nullptr);
    // Compared by difference, since the clock need not start at zero.
    const double before = Uptime();
    EXPECT_EQ(Uptime(), before);
    Delay(1.75);
    EXPECT_NEAR(Uptime() - before, 1.75, 1e-9);
    Idle(0.25);
    EXPECT_NEAR(Uptime() - before, 2.0, 1e-9);
}

}  // namespace
}  // namespace pc
