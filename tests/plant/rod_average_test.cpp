// SPDX-License-Identifier: MIT
// Tests of the rods filter.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <vector>

#include "game.h"

namespace {

// Feeds rod settings one at a time to RodAverage and checks the mean it returns along with the
// sum, slot and history it keeps in the plant's state. Each call replaces the oldest of four
// slots, and empty slots count as 0.
struct RodCase {
    const char* name;
    std::vector<std::uint8_t> settings;
    // The mean due after the setting at the same index, so both lists need the same length.
    std::vector<int> means;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const RodCase& c, std::ostream* out) { *out << c.name; }

class RodAverageTest : public ::testing::TestWithParam<RodCase> {};

TEST_P(RodAverageTest, GivesTheTruncatedMeanOfTheLastFourSettingsAndKeepsItsSumAndSlotInStep)
{
    const RodCase& c = GetParam();
    Game game;
    plant::PlantState& s = game.plant.state;
    for (std::size_t i = 0; i < c.settings.size(); ++i) {
        EXPECT_EQ(game.plant.RodAverage(c.settings[i]), c.means[i]) << "setting " << i;
        // Added up afresh from the slots, so a running sum that drifts from them is caught at the
        // call where it happens.
        EXPECT_EQ(s.RodSum, std::accumulate(s.RodHist.begin(), s.RodHist.end(), 0)) << "setting " << i;
        EXPECT_EQ(s.RodIdx, (i + 1) % 4) << "setting " << i;
        EXPECT_EQ(s.RodHist[i % 4], c.settings[i]) << "setting " << i;
    }
}

// In OldestSlotIsReplaced the first four add up to 200 and give 50; 100 then takes the place of 40
// for 260 / 4 = 65, and 0 that of 80 for 180 / 4 = 45. FullByteRange needs a sum of 1020, more
// than a byte holds.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RodAverageTest,
    ::testing::Values(
        RodCase{"HeldAt100", {100, 100, 100, 100, 100, 100}, {25, 50, 75, 100, 100, 100}},
        RodCase{"OneKickThenNothing", {100, 0, 0, 0, 0}, {25, 25, 25, 25, 0}},
        RodCase{"TruncatesEachMean", {3, 3, 3, 3, 10}, {0, 1, 2, 3, 4}},
        RodCase{"OldestSlotIsReplaced", {40, 80, 20, 60, 100, 0}, {10, 30, 35, 50, 65, 45}},
        RodCase{"FullByteRange", {255, 255, 255, 255, 255}, {63, 127, 191, 255, 255}}),
    [](const auto& info) { return info.param.name; });

TEST(RodAverage, StartsAgainFromEmptySlotsAfterInitRodAverage)
{
    Game game;
    for (int i = 0; i < 6; ++i)
        game.plant.RodAverage(80);
    // Six calls leave the slot at 2 and the sum at 320, so the checks for 0 cannot pass by chance
    // as the slot's would after four.
    game.plant.InitRodAverage();
    EXPECT_EQ(game.plant.state.RodSum, 0);
    EXPECT_EQ(game.plant.state.RodIdx, 0);
    EXPECT_EQ(game.plant.state.RodHist, (std::array<std::uint8_t, 4>{}));
    EXPECT_EQ(game.plant.RodAverage(100), 25);
    EXPECT_EQ(game.plant.RodAverage(100), 50);
}

}  // namespace
