// SPDX-License-Identifier: MIT
// Tests of the new game.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game.h"

namespace {

// Fills the plant's state with the values of a spoilt game, calls NewGame and checks the starting
// values and the settings it returns.
TEST(NewGame, GivesEveryStateVariableItsStartingValue)
{
    plant::Plant plant;
    plant::PlantState& s = plant.state;
    // Leftovers of a game gone wrong in every field.
    s = {.Reserve1 = 0,
         .Reserve2 = 30,
         .WasRunning = true,
         .DayNo = 999,
         .CurPower = -5,
         .PowerSum = 1234,
         .TempA = 900,
         .TempB1 = 600,
         .TempB2 = 70,
         .TempC = 50,
         .TempD = 250,
         .RodIdx = 2,
         .RodSum = 240,
         .RodHist = {100, 60, 40, 40}};

    // NewGame resets the state in place, which s sees as a reference, and returns the settings
    // apart from it.
    const plant::Settings rest = plant.NewGame();

    EXPECT_EQ(s.Reserve1, 200);
    EXPECT_EQ(s.Reserve2, 200);
    EXPECT_FALSE(s.WasRunning);
    EXPECT_EQ(s.DayNo, 1);
    EXPECT_EQ(s.CurPower, 0);
    EXPECT_EQ(s.PowerSum, 0);
    for (const std::int32_t t : {s.TempA, s.TempB1, s.TempB2, s.TempC, s.TempD})
        EXPECT_EQ(t, 15);
    // Slot, sum and history have to be cleared together: a leftover sum of 240 over empty slots
    // would put the next mean out by 60.
    EXPECT_EQ(s.RodIdx, 0);
    EXPECT_EQ(s.RodSum, 0);
    EXPECT_EQ(s.RodHist, (std::array<std::uint8_t, 4>{}));
    // Every control at rest.
    EXPECT_EQ(rest.pump1, 0);
    EXPECT_EQ(rest.pump2, 0);
    EXPECT_EQ(rest.rods, 0);
}

}  // namespace
