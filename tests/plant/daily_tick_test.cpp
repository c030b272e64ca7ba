// SPDX-License-Identifier: MIT
// Tests of the day, the plant alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game.h"

namespace {

// Plays single days and long runs on a fresh Game and compares the captions, warnings and events
// it collects with worked numbers. A case puts values into plant.state where it needs a special
// start, gives the settings with Set, calls Run and reads what Write took from the day. Settings
// stay in force until the next Set, and a new game stands on day 1, so the first Run gives day 2.
// Events pile up in order over a game's days, and the text here must match the one Game::Write
// pushes for a shut-down.
const std::string ShutDown = "shut down";

TEST(DailyTick, FollowsTheWorkedExampleWithRods10AndBothPumps50)
{
    Game game;
    game.Set(10, 50, 50);
    // The rods act through the truncated mean of four slots that start empty, so a setting of 10
    // counts as 2, 5, 7 and 10 on these days. The average, eighth in the line, is the power so far
    // over the day number: 10 / 3 = 3, then 50 / 4 = 12, then 140 / 5 = 28.
    const char* const days[] = {
        "2 21 20 16 15 15 0 0 20 20",
        "3 37 31 21 16 16 10 3 20 20",
        "4 59 44 30 18 18 40 12 20 20",
        "5 88 58 48 22 21 90 28 20 20",
    };
    for (const char* expected : days) {
        game.Run();
        EXPECT_EQ(game.Readouts(), expected);
        EXPECT_EQ(game.Warnings(), "0000");
    }
    EXPECT_TRUE(game.events.empty());
}

TEST(DailyTick, WithEverythingOffOnlyTheDayMovesAndOnlyTheMilestoneComes)
{
    Game game;
    // Day 1 is the fresh game, so 149 runs end on day 150.
    for (int day = 2; day <= 150; ++day) {
        game.Run();
        ASSERT_EQ(game.Readouts(), std::to_string(day) + " 15 15 15 15 15 0 0 20 20");
        ASSERT_EQ(game.Warnings(), "0000");
        // The milestone is already in events on the last pass, so the check for none has to stop a
        // day before it.
        if (day < 150) {
            ASSERT_TRUE(game.events.empty()) << "day " << day;
        }
    }
    EXPECT_FALSE(game.plant.state.WasRunning);
    EXPECT_EQ(game.events, std::vector<std::string>{"milestone 150"});
    EXPECT_FALSE(game.wrecked);
}

TEST(DailyTick, WithPumpsOffTheReactorKeepsAllTheRodsHeatAndTheExchangerStandsStill)
{
    Game game;
    game.Set(100, 0, 0);
    // The rod means 25, 50, 75 and 100 fit a rise of 5 degrees a point: 15 + 125 = 140, then 250,
    // 375 and 500 more. 765 is still under the reactor's limit of 800, so the warning waits for
    // the fourth day.
    const struct {
        const char* tempA;
        const char* warnings;
    } days[] = {{"140", "0000"}, {"390", "0000"}, {"765", "0000"}, {"1265", "1000"}};
    for (const auto& day : days) {
        game.Run();
        EXPECT_EQ(game.Caption(plant::Readout::TtureA), day.tempA);
        EXPECT_EQ(game.Caption(plant::Readout::TtureB1), "15");
        EXPECT_EQ(game.Caption(plant::Readout::TTureB2), "15");
        EXPECT_EQ(game.Warnings(), day.warnings);
    }
}

TEST(DailyTick, WithOnlyPump2RunningTheExchangerMixesTowerHeatAlone)
{
    Game game;
    game.plant.state.TempA = 300;
    // This 200 has no share in the result: with pump 1 off the mix leaves loop 1 out, and its new
    // value is worked from the reactor, 300 - 95 % of 260 = 300 - 247 = 53.
    game.plant.state.TempB1 = 200;
    game.plant.state.TempD = 40;
    game.Set(0, 0, 40);
    game.Run();
    // Mix is the tower's 40, so loop 2's side comes out at 40 and loop 1's
    // side falls 95 % of the way from 300 toward it.
    EXPECT_EQ(game.Readouts(), "2 300 53 40 19 18 50 25 20 20");
}

struct CutCase {
    int diff;  // reactor minus tower
    const char* tempB1;
    const char* tempB2;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const CutCase& c, std::ostream* out) { *out << "difference " << c.diff; }

class ExchangerCutTest : public ::testing::TestWithParam<CutCase> {};

// Pumps 10 and 11 give an efficiency of 98 before any cut; a reactor whose
// loop 1 side matches it keeps its temperature, so only the cuts differ.
TEST_P(ExchangerCutTest, CutsTheEfficiencyOnceBelowEachOf50And30And15)
{
    const CutCase& c = GetParam();
    Game game;
    plant::PlantState& s = game.plant.state;
    s.TempA = s.TempB1 = 100 + c.diff;
    s.TempD = 100;
    game.Set(0, 10, 11);
    game.Run();
    EXPECT_EQ(game.Caption(plant::Readout::TtureA), std::to_string(100 + c.diff));
    EXPECT_EQ(game.Caption(plant::Readout::TtureB1), c.tempB1);
    EXPECT_EQ(game.Caption(plant::Readout::TTureB2), c.tempB2);
}

// The values fit a mix weighted by the pumps and truncated. At 50 that is (10 * 150 + 11 * 100) /
// 21 = 123, and 98 % of the gaps of 27 and 23 gives 150 - 26 = 124 and 100 + 22 = 122. At 49 the
// mix is again 123 and an uncut 98 would give 124 and 122 once more, so 129 and 117 show the cut.
// The pairs 30, 29 and 15, 14 frame the two lower limits in the same way.
INSTANTIATE_TEST_SUITE_P(Differences, ExchangerCutTest,
                         ::testing::Values(CutCase{50, "124", "122"}, CutCase{49, "129", "117"},
                                           CutCase{30, "118", "110"}, CutCase{29, "120", "108"},
                                           CutCase{15, "111", "104"}, CutCase{14, "111", "102"}),
                         [](const auto& info) { return "Diff" + std::to_string(info.param.diff); });

struct RunningCase {
    const char* name;
    int tempA;
    int rods, p1, p2;
    bool wasRunning;
};

void PrintTo(const RunningCase& c, std::ostream* out) { *out << c.name; }

class WasRunningTest : public ::testing::TestWithParam<RunningCase> {};

TEST_P(WasRunningTest, IsSetByPump1OrAReactorOver100)
{
    const RunningCase& c = GetParam();
    Game game;
    game.plant.state.TempA = c.tempA;
    game.Set(c.rods, c.p1, c.p2);
    game.Run();
    EXPECT_EQ(game.plant.state.WasRunning, c.wasRunning);
}

// The limit is strict, 100 against 101, and is held against the reactor after the rods' heat: full
// rods take it from 15 to 140 in the first day, so that case counts as running with pump 1 off.
INSTANTIATE_TEST_SUITE_P(Days, WasRunningTest,
                         ::testing::Values(RunningCase{"Pump2AloneOnAColdPlant", 15, 0, 0, 50, false},
                                           RunningCase{"ReactorAtExactly100", 100, 0, 0, 50, false},
                                           RunningCase{"ReactorAt101", 101, 0, 0, 50, true},
                                           RunningCase{"RodsHeatTheReactorPast100", 15, 100, 0, 50, true},
                                           RunningCase{"Pump1AtItsSlowest", 15, 0, 1, 0, true}),
                         [](const auto& info) { return info.param.name; });

// Rods 40 with both pumps at 90 for 40 days, then rods out with the pumps on
// for 60 more: the plant has run and is now cool, on day 101.
void RunAndCool(Game& game)
{
    game.Set(40, 90, 90);
    game.Run(40);
    // The game is handed back with both pumps still at 90; a caller that wants a shut-down has to
    // stop them itself.
    game.Set(0, 90, 90);
    game.Run(60);
}

TEST(ShutDown, ComesOnceWhenBothPumpsStopOnACooledPlant)
{
    Game game;
    RunAndCool(game);
    EXPECT_EQ(game.Readouts(), "101 20 20 16 16 16 0 686 20 20");
    EXPECT_EQ(game.Warnings(), "0000");
    EXPECT_TRUE(game.events.empty());

    game.Set(0, 0, 0);
    game.Run();
    EXPECT_EQ(game.Caption(plant::Readout::Day), "102");
    EXPECT_EQ(game.events, std::vector<std::string>{ShutDown});

    // The shut-down has cleared WasRunning, so ten idle days add no second one. They end on day
    // 112, short of the milestone that would add an event too.
    game.Run(10);
    EXPECT_EQ(game.events.size(), 1u);
}

TEST(ShutDown, ComesAgainOnlyAfterPump1HasRunAgain)
{
    Game game;
    RunAndCool(game);
    game.Set(0, 0, 0);
    // The first of these days gives the shut-down, which is then cleared away so that events holds
    // just what follows.
    game.Run(3);
    game.events.clear();

    game.Set(0, 0, 10);  // pump 2 alone does not restart the plant
    game.Run();
    game.Set(0, 0, 0);
    game.Run();
    EXPECT_TRUE(game.events.empty());

    game.Set(0, 10, 0);
    game.Run();
    game.Set(0, 0, 0);
    game.Run();
    EXPECT_EQ(game.events, std::vector<std::string>{ShutDown});
}

TEST(ShutDown, IsNotDueRightAfterNewGameEvenWhenTheLastGameRan)
{
    Game game;
    RunAndCool(game);
    // NewGame resets the plant but not the settings kept in Game, which still have both pumps at
    // 90, so they have to be stopped by hand next.
    game.plant.NewGame();
    game.Set(0, 0, 0);
    game.Run(5);
    EXPECT_TRUE(game.events.empty());
}

struct RestCase {
    const char* name;
    int tempA, tempB1, tempB2, tempC;
    bool shutDown;
};

void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }

class ShutDownRestTest : public ::testing::TestWithParam<RestCase> {};

// The turbine gives off heat during the day, so a turbine at 226 stands at
// 100 when the shut-down test looks at it, and one at 225 at 99.
TEST_P(ShutDownRestTest, NeedsEveryTemperatureBelow100AfterTheDay)
{
    const RestCase& c = GetParam();
    Game game;
    plant::PlantState& s = game.plant.state;
    // Stands in for an earlier run; with the flag down no shut-down is due, and the cases that
    // expect one would fail.
    s.WasRunning = true;
    s.TempA = c.tempA;
    s.TempB1 = c.tempB1;
    s.TempB2 = c.tempB2;
    s.TempC = c.tempC;
    game.Run();
    // The day is 2, far from a milestone, so the count is of shut-downs alone.
    EXPECT_EQ(game.events.size(), c.shutDown ? 1u : 0u);
    // A day that ends too hot must leave the flag up, or the shut-down would be lost once the
    // plant cools.
    EXPECT_EQ(s.WasRunning, !c.shutDown);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, ShutDownRestTest,
                         ::testing::Values(RestCase{"ReactorAt100", 100, 15, 15, 15, false},
                                           RestCase{"ExchangerLoop1At100", 15, 100, 15, 15, false},
                                           RestCase{"ExchangerLoop2At100", 15, 15, 100, 15, false},
                                           RestCase{"TurbineEndsAt100", 15, 15, 15, 226, false},
                                           RestCase{"TurbineEndsAt99", 15, 15, 15, 225, true},
                                           RestCase{"AllAt99", 99, 99, 99, 15, true}),
                         [](const auto& info) { return info.param.name; });

struct MilestoneCase {
    int dayBefore;
    const char* event;  // nullptr for none
};

void PrintTo(const MilestoneCase& c, std::ostream* out) { *out << "day " << c.dayBefore + 1; }

class MilestoneTest : public ::testing::TestWithParam<MilestoneCase> {};

TEST_P(MilestoneTest, ComesOnEvery150thDayWithTheDaysNumber)
{
    const MilestoneCase& c = GetParam();
    Game game;
    // The day is counted up before the milestone is looked for, so the state takes the day before:
    // 149 gives day 150.
    game.plant.state.DayNo = c.dayBefore;
    game.Run();
    if (c.event == nullptr) {
        EXPECT_TRUE(game.events.empty());
        return;
    }
    EXPECT_EQ(game.events, std::vector<std::string>{c.event});
}

INSTANTIATE_TEST_SUITE_P(
    Days, MilestoneTest,
    ::testing::Values(
        MilestoneCase{148, nullptr},
        MilestoneCase{149, "milestone 150"}, MilestoneCase{150, nullptr}, MilestoneCase{299, "milestone 300"},
        MilestoneCase{1499, "milestone 1500"}),
    [](const auto& info) { return "Day" + std::to_string(info.param.dayBefore + 1); });

}  // namespace
