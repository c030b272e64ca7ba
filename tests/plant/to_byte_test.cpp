// SPDX-License-Identifier: MIT
// Tests of the checked conversion to a byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <limits>

#include "game.h"
#include "plant/to_byte.h"

namespace {

// Checks that the conversion to a byte passes values from 0 to 255 through unchanged and throws a
// RangeError for values just outside and at the 32-bit limits. The last test follows that error
// through a whole simulated day, which hands it back in its result instead of throwing it.
TEST(ToByte, KeepsEveryByteValue)
{
    for (const int v : {0, 1, 100, 254, 255})
        EXPECT_EQ(plant::ToByte(v), v);
}

TEST(ToByte, RefusesAnythingOutsideAByteWithARangeCheckError)
{
    for (const std::int32_t v :
         {-1, 256, 1000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        try {
            plant::ToByte(v);
            ADD_FAILURE() << v << " was converted";
        } catch (const plant::RangeError& e) {
            EXPECT_STREQ(e.what(), "Range check error");
        }
    }
}

TEST(ToByte, GuardsTheRodsMeanSoABrokenFilterLeavesTheDayUndone)
{
    Game game;
    game.Run();
    // A filter sum no four settings can make: its mean is 500.
    game.plant.state.RodSum = 2000;

    const plant::DayResult day = game.plant.Day(game.settings);

    ASSERT_TRUE(day.error);
    EXPECT_THROW(std::rethrow_exception(day.error), plant::RangeError);
    EXPECT_FALSE(day.warnings);
    EXPECT_FALSE(day.readouts);
    // Run has already made day 2, so the failed day counted itself as 3 before it stopped.
    EXPECT_EQ(game.plant.state.DayNo, 3);
    EXPECT_EQ(game.plant.state.TempA, 15);
}

}  // namespace
