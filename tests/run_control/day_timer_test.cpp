// SPDX-License-Identifier: MIT
// Tests of the day timer.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "run/day_timer.h"
#include "support/manual_clock.h"

namespace {

// Drives the day timer with a hand-moved clock to pin down which calls may restart the current
// wait. Each case sets up a timer, lets 300 ms go by, makes its calls and compares the clock's
// running state, start count and next firing with what the case expects. A separate test counts
// the firings of a newly made timer.
struct TimerCase {
    std::string name;
    bool startEnabled;
    int startInterval;
    std::function<void(run::DayTimer&)> act;
    bool running;    // the clock, afterwards
    bool freshWait;  // the call restarted the wait
    int interval;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class DayTimerRules : public testing::TestWithParam<TimerCase> {};

// Each case starts 300 ms into a wait, so a restart moves the next firing.
TEST_P(DayTimerRules, RestartsTheWaitOnlyWhenItMust)
{
    const TimerCase& c = GetParam();
    ManualClock clock;
    run::DayTimer timer(clock, c.startInterval);
    timer.SetEnabled(c.startEnabled);
    // Nothing fires here: a running case is still inside its 800 ms wait, and the case that starts
    // at 1 ms is switched off.
    clock.Advance(300, [] {});
    const int starts = clock.Starts();
    const auto next = clock.NextFiring();
    c.act(timer);
    EXPECT_EQ(clock.Running(), c.running);
    EXPECT_EQ(clock.Starts() > starts, c.freshWait);
    // A wait that was kept must still end 800 ms after the start; a restart here would move that
    // to 1100.
    if (c.running && !c.freshWait) {
        EXPECT_EQ(clock.NextFiring(), next);
    }
    EXPECT_EQ(timer.Interval(), c.interval);
    // Compared only while the clock runs, since a timer that is off can take a new interval, as
    // when 800 becomes 1.
    if (c.running) {
        EXPECT_EQ(clock.Interval(), c.interval);
    }
}

using T = run::DayTimer;

INSTANTIATE_TEST_SUITE_P(
    Cases, DayTimerRules,
    testing::Values(
        TimerCase{"EnablingARunningTimerKeepsItsWait", true, 800, [](T& t) { t.SetEnabled(true); }, true, false, 800},
        TimerCase{"TheSameIntervalKeepsTheWait", true, 800, [](T& t) { t.SetInterval(800); }, true, false, 800},
        TimerCase{"ANewIntervalRestartsARunningTimer", true, 800, [](T& t) { t.SetInterval(1); }, true, true, 1},
        TimerCase{"ANewIntervalLeavesAStoppedTimerOff", false, 800, [](T& t) { t.SetInterval(1); }, false, false, 1},
        TimerCase{"EnablingAStoppedTimerStartsAFreshWait", false, 1, [](T& t) { t.SetEnabled(true); }, true, true, 1},
        TimerCase{"DisablingStopsTheClock", true, 800, [](T& t) { t.SetEnabled(false); }, false, false, 800},
        TimerCase{"AHoldStopsARunningTimer", true, 800, [](T& t) { t.Hold(); }, false, false, 800},
        TimerCase{"EnablingWhileHeldWaitsForTheRelease", false, 800,
                  [](T& t) {
                      // Under a hold both calls are only remembered: the interval reads 1, but the
                      // clock stays stopped.
                      t.Hold();
                      t.SetEnabled(true);
                      t.SetInterval(1);
                  },
                  false, false, 1},
        TimerCase{"TheReleaseStartsAFreshWait", true, 800,
                  [](T& t) {
                      t.Hold();
                      t.Release();
                  },
                  true, true, 800},
        TimerCase{"TheReleaseLeavesATimerSwitchedOffMeanwhileOff", true, 800,
                  [](T& t) {
                      t.Hold();
                      t.SetEnabled(false);
                      t.Release();
                  },
                  false, false, 800}),
    [](const testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

TEST(DayTimer, IsCreatedRunningAndFiresAtEachInterval)
{
    ManualClock clock;
    run::DayTimer timer(clock, 800);
    int firings = 0;
    // The firings fall at 800, 1600 and 2400 ms, so one on the very end of the span counts.
    clock.Advance(2400, [&] { ++firings; });
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(firings, 3);
}

}  // namespace
