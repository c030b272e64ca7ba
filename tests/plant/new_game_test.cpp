// SPDX-License-Identifier: MIT
// Tests of the new game.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

#include "game.h"

namespace {

using plant::Readout;
using plant::ScrollBar;
using plant::Warning;

TEST(NewGame, GivesEveryStateVariableItsStartingValue)
{
    HeadlessDisplay display;
    plant::Plant plant(display);
    plant::PlantState& s = plant.state;
    // Leftovers of a game gone wrong in every field.
    s = {.MsgText = "earlier",
         .Reserve1 = 0,
         .Reserve2 = 30,
         .SingleStepping = true,
         .WasRunning = true,
         .DayNo = 999,
         .CurPower = -5,
         .PowerSum = 1234,
         .RunInterval = 1,
         .TempA = 900,
         .TempB1 = 600,
         .TempB2 = 70,
         .TempC = 50,
         .TempD = 250,
         .RodIdx = 2,
         .RodSum = 240,
         .RodHist = {100, 60, 40, 40}};

    plant.NewGame();

    EXPECT_EQ(s.Reserve1, 200);
    EXPECT_EQ(s.Reserve2, 200);
    EXPECT_FALSE(s.SingleStepping);
    EXPECT_FALSE(s.WasRunning);
    EXPECT_EQ(s.DayNo, 1);
    EXPECT_EQ(s.CurPower, 0);
    EXPECT_EQ(s.PowerSum, 0);
    EXPECT_EQ(s.RunInterval, 800);
    for (const std::int32_t t : {s.TempA, s.TempB1, s.TempB2, s.TempC, s.TempD})
        EXPECT_EQ(t, 15);
    EXPECT_EQ(s.RodIdx, 0);
    EXPECT_EQ(s.RodSum, 0);
    EXPECT_EQ(s.RodHist, (std::array<std::uint8_t, 4>{}));
    for (const ScrollBar bar : {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods})
        EXPECT_EQ(display.Position(bar), 100);
}

struct BarsCase {
    const char* name;
    std::array<int, 3> positions;  // Pump1, Pump2, Rods before NewGame
    std::array<int, 3> changeEvents;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const BarsCase& c, std::ostream* out) { *out << c.name; }

class NewGameBarsTest : public ::testing::TestWithParam<BarsCase> {};

TEST_P(NewGameBarsTest, RaisesAChangeEventOnlyForABarNotAtRestAndShowsBothPumpsAtZero)
{
    const BarsCase& c = GetParam();
    HeadlessDisplay display;
    plant::Plant plant(display);
    const ScrollBar bars[] = {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods};
    for (int i = 0; i < 3; ++i)
        display.SetPosition(bars[i], c.positions[i]);
    const std::array<int, 3> before{display.ChangeEvents(bars[0]), display.ChangeEvents(bars[1]),
                                    display.ChangeEvents(bars[2])};

    plant.NewGame();

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(display.ChangeEvents(bars[i]) - before[i], c.changeEvents[i]) << "bar " << i;
    EXPECT_EQ(display.Caption(Readout::P1V), "0");
    EXPECT_EQ(display.Caption(Readout::P2V), "0");
}

INSTANTIATE_TEST_SUITE_P(
    StartingPositions, NewGameBarsTest,
    ::testing::Values(BarsCase{"AllAtRest", {100, 100, 100}, {0, 0, 0}},
                      BarsCase{"Pump1Running", {40, 100, 100}, {1, 0, 0}},
                      BarsCase{"Pump2FullOn", {100, 0, 100}, {0, 1, 0}},
                      BarsCase{"RodsOnly", {100, 100, 99}, {0, 0, 1}},
                      BarsCase{"EverythingMoved", {0, 50, 10}, {1, 1, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(NewGame, LeavesTimerWarningsWreckNoticeAndReadoutsUntilTheNextDay)
{
    Game game;
    game.Set(100, 0, 0);
    game.Run(23);  // wrecked, the timer stopped, the reactor warning up
    ASSERT_TRUE(game.display.WreckNoticeShown());
    const std::string wreckDay = game.Readouts();

    game.plant.NewGame();

    EXPECT_FALSE(game.display.Timer1Enabled());
    EXPECT_TRUE(game.display.WreckNoticeShown());
    EXPECT_EQ(game.Warnings(), "1000");
    EXPECT_EQ(game.Readouts(), wreckDay);

    game.Run();
    EXPECT_EQ(game.Readouts(), "2 15 15 15 15 15 0 0 20 20");
    EXPECT_EQ(game.Warnings(), "0000");
}

}  // namespace
