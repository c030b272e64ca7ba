// SPDX-License-Identifier: MIT
// Tests of the danger checks and the wreck.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "game.h"
#include "plant/check_danger.h"

namespace {

using plant::Readout;
using plant::Warning;

// Pins the limits at which a day warns, what a warning drains from the reserves, and when the
// plant counts as wrecked. Cases write temperatures or reserves straight into plant.state, run a
// day and read the state and captions back. The expected drains are steps of 10: the reactor takes
// from loop 1, the exchanger from both loops, power and tower from loop 2. Drains stop at 0, and a
// loop at 0 makes the day report a wreck.
struct LimitCase {
    const char* name;
    int tempA, tempB1, tempC;
    // One digit a warning, in the order reactor, exchanger, power, tower.
    const char* warnings;
    int reserve1, reserve2;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class DangerLimitTest : public ::testing::TestWithParam<LimitCase> {};

// With the pumps and rods off the reactor and the exchanger keep what they
// are given; the turbine's value sets the day's power and the tower.
TEST_P(DangerLimitTest, WarnsAndDrainsOnlyStrictlyOverTheLimitOfEachKind)
{
    const LimitCase& c = GetParam();
    Game game;
    game.warnings.fill(true);  // each day rewrites all four
    plant::PlantState& s = game.plant.state;
    s.TempA = c.tempA;
    s.TempB1 = c.tempB1;
    s.TempC = c.tempC;
    s.PowerSum = 100000;  // a long game's; the limit holds the day's power alone

    game.Run();

    EXPECT_EQ(game.Warnings(), c.warnings);
    EXPECT_EQ(s.Reserve1, c.reserve1);
    EXPECT_EQ(s.Reserve2, c.reserve2);
}

// The powers fit ten times six tenths of the turbine's excess over the tower's 15, truncated
// before the ten: 334 gives 200 and so 2000, 335 gives 201 and so 2010. Power therefore moves in
// tens, and 2010 is the first value over the limit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DangerLimitTest,
    ::testing::Values(LimitCase{"ReactorAt800", 800, 15, 15, "0000", 200, 200},
                      LimitCase{"ReactorAt801", 801, 15, 15, "1000", 190, 200},
                      LimitCase{"ExchangerAt500", 15, 500, 15, "0000", 200, 200},
                      LimitCase{"ExchangerAt501DrainsBothLoops", 15, 501, 15, "0100", 190, 190},
                      LimitCase{"PowerAt2000", 15, 15, 349, "0000", 200, 200},
                      LimitCase{"PowerAt2010", 15, 15, 350, "0010", 200, 190},
                      // A tower over 200 always comes with power over 2000.
                      LimitCase{"TowerAt200", 15, 15, 630, "0010", 200, 190},
                      LimitCase{"TowerAt201", 15, 15, 632, "0011", 200, 180},
                      LimitCase{"ReactorAndExchangerDrainLoop1Twice", 900, 600, 15, "1100", 180, 190}),
    [](const auto& info) { return info.param.name; });

TEST(DangerLimit, TowerAt250WarnsAndDrainsLoop2ThoughItsLabelReads300)
{
    Game game;
    // Brings the tower to 250, over 200 but under 300: with a limit of 300 the warnings would be
    // 0010 and the reserve 190.
    game.plant.state.TempC = 797;
    game.Run();
    EXPECT_EQ(game.Caption(Readout::TtureD), "250");
    EXPECT_EQ(game.Caption(Readout::PwrNow), "4690");
    EXPECT_EQ(game.Warnings(), "0011");
    EXPECT_EQ(game.plant.state.Reserve2, 180);  // 10 for the power, 10 for the tower
}

struct FloorCase {
    const char* name;
    int reserve1, reserve2;
    int tempA, tempB1, tempC;
    int afterReserve1, afterReserve2;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class ReserveFloorTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(ReserveFloorTest, NeverDropsBelowZero)
{
    const FloorCase& c = GetParam();
    Game game;
    plant::PlantState& s = game.plant.state;
    // The reserves are bytes, so a case's ints must lie within 0 to 255 to survive the cast.
    s.Reserve1 = static_cast<std::uint8_t>(c.reserve1);
    s.Reserve2 = static_cast<std::uint8_t>(c.reserve2);
    s.TempA = c.tempA;
    s.TempB1 = c.tempB1;
    s.TempC = c.tempC;
    game.Run();
    EXPECT_EQ(s.Reserve1, c.afterReserve1);
    EXPECT_EQ(s.Reserve2, c.afterReserve2);
    EXPECT_EQ(game.Caption(Readout::ResL1), std::to_string(c.afterReserve1 / 10));
    EXPECT_EQ(game.Caption(Readout::ResL2), std::to_string(c.afterReserve2 / 10));
}

// A loop at 5 less a drain of 10 would wrap to 251 in a byte, where the floor gives 0.
// ThreeDrainsFromTwenty has the exchanger, the power and the tower take 30 in all from loop 2,
// while loop 1 loses just the exchanger's 10.
INSTANTIATE_TEST_SUITE_P(
    Drains, ReserveFloorTest,
    ::testing::Values(FloorCase{"EmptyLoop1DrainedAgain", 0, 200, 900, 15, 15, 0, 200},
                      FloorCase{"TwoDrainsFromTen", 10, 200, 900, 600, 15, 0, 190},
                      FloorCase{"ThreeDrainsFromTwenty", 200, 20, 15, 600, 797, 190, 0},
                      FloorCase{"LessThanOneDrainLeft", 5, 200, 900, 15, 15, 0, 200}),
    [](const auto& info) { return info.param.name; });

struct SubCase {
    // Kept as int so that a failure message writes numbers; a std::uint8_t goes to a stream as a
    // character.
    int a, b, result;
};

TEST(SubToZero, SubtractsOrStopsAtZero)
{
    // In plain byte arithmetic 9 - 10 would wrap to 255 and 0 - 255 to 1; both must give 0.
    const SubCase cases[] = {{200, 10, 190}, {11, 10, 1},   {10, 10, 0}, {9, 10, 0},
                             {0, 10, 0},     {255, 0, 255}, {0, 255, 0}, {255, 255, 0}};
    for (const SubCase& c : cases)
        EXPECT_EQ(plant::SubToZero(static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b)), c.result)
            << c.a << " - " << c.b;
}

TEST(Wreck, ComesOnDay24WithRodsFullAndPumpsOff)
{
    Game game;
    game.Set(100, 0, 0);
    // Day 5 brings the first drain and day 23 the nineteenth, which leaves 10 of the 200 and the
    // caption 1.
    for (int day = 2; day <= 23; ++day) {
        game.Run();
        // The reactor passes 800 on day 5 and drains loop 1 every day after.
        const int reserve1 = day < 5 ? 200 : 200 - 10 * (day - 4);
        ASSERT_EQ(game.Caption(Readout::ResL1), std::to_string(reserve1 / 10)) << "day " << day;
        ASSERT_EQ(game.Warnings(), day < 5 ? "0000" : "1000") << "day " << day;
        ASSERT_FALSE(game.wrecked) << "day " << day;
    }

    // The twentieth drain empties loop 1, and the wreck comes on the same day as the drain that
    // causes it.
    game.Run();
    EXPECT_EQ(game.Caption(Readout::Day), "24");
    EXPECT_EQ(game.Caption(Readout::ResL1), "0");
    EXPECT_EQ(game.Caption(Readout::ResL2), "20");
    EXPECT_TRUE(game.wrecked);
    EXPECT_TRUE(game.events.empty());
}

struct WreckCase {
    int reserve1, reserve2;
    bool wrecked;
};

TEST(Wreck, IsAnEmptyReserveInEitherLoopAndIsFoundAgainEveryDay)
{
    const WreckCase cases[] = {{0, 200, true}, {200, 0, true}, {0, 0, true}, {10, 10, false}};
    for (const WreckCase& c : cases) {
        Game game;  // nothing over its limit, so nothing drains
        game.plant.state.Reserve1 = static_cast<std::uint8_t>(c.reserve1);
        game.plant.state.Reserve2 = static_cast<std::uint8_t>(c.reserve2);
        for (int day = 0; day < 2; ++day) {
            // Set to the opposite before each day, so the expected value has to come from that
            // day. The second pass shows that a wreck is reported again, not just once.
            game.wrecked = !c.wrecked;
            game.Run();
            EXPECT_EQ(game.wrecked, c.wrecked) << c.reserve1 << "/" << c.reserve2 << " day " << day;
        }
    }
}

}  // namespace
