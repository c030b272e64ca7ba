// SPDX-License-Identifier: MIT
// Tests of a day's readouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "game.h"

namespace {

using plant::Readout;

// Checks the arithmetic behind the average power and reserve captions. Each case puts sums, day or
// reserves into a fresh game's state, runs one day with pumps and rods off and reads the captions,
// so the results include what that day itself adds.
struct AverageCase {
    const char* name;
    int powerSum, dayNo, tempC;
    const char* power;
    const char* average;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const AverageCase& c, std::ostream* out) { *out << c.name; }

class AveragePowerTest : public ::testing::TestWithParam<AverageCase> {};

TEST_P(AveragePowerTest, DividesThePowerSumByTheDayTruncatingTowardZero)
{
    const AverageCase& c = GetParam();
    Game game;
    plant::PlantState& s = game.plant.state;
    // The sum before the day: the day adds its own power and then divides by the new day number,
    // so 0 on day 1 becomes 510 / 2 = 255.
    s.PowerSum = c.powerSum;
    s.DayNo = c.dayNo;
    s.TempC = c.tempC;
    game.Run();
    EXPECT_EQ(game.Caption(Readout::PwrNow), c.power);
    EXPECT_EQ(game.Caption(Readout::AvgPwr), c.average);
}

// -7 / 2 gives -3 and -1 / 2 gives 0; rounding down instead would show -4 and -1.
INSTANTIATE_TEST_SUITE_P(
    Sums, AveragePowerTest,
    // A turbine at 100 gives 510 on the day; one at 15 gives nothing.
    ::testing::Values(AverageCase{"FirstDayShowsHalfThePower", 0, 1, 100, "510", "255"},
                      AverageCase{"PositiveSumRoundsDown", 7, 1, 15, "0", "3"},
                      AverageCase{"NegativeSumRoundsUp", -7, 1, 15, "0", "-3"},
                      AverageCase{"NegativeSumOverThreeDays", -9, 2, 15, "0", "-3"},
                      AverageCase{"SmallNegativeSumShowsZero", -1, 1, 15, "0", "0"}),
    [](const auto& info) { return info.param.name; });

TEST(Readouts, ShowEachReserveInTensRoundedDown)
{
    // The plant is cold, so the day drains nothing and the captions come straight from these
    // reserves: 15 / 10 gives 1, and 9 already reads 0 though some is left.
    const struct {
        int reserve1, reserve2;
        const char* resL1;
        const char* resL2;
    } cases[] = {{200, 190, "20", "19"}, {10, 15, "1", "1"}, {0, 9, "0", "0"}, {255, 100, "25", "10"}};
    for (const auto& c : cases) {
        Game game;
        game.plant.state.Reserve1 = static_cast<std::uint8_t>(c.reserve1);
        game.plant.state.Reserve2 = static_cast<std::uint8_t>(c.reserve2);
        game.Run();
        EXPECT_EQ(game.Caption(Readout::ResL1), c.resL1) << c.reserve1;
        EXPECT_EQ(game.Caption(Readout::ResL2), c.resL2) << c.reserve2;
    }
}

}  // namespace
