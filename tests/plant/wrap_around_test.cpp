// SPDX-License-Identifier: MIT
// Tests of the plant's 32-bit wrap-around.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "game.h"
#include "plant/int32.h"

namespace {

using plant::Readout;
namespace int32 = plant::int32;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

struct ArithmeticCase {
    std::int32_t (*op)(std::int32_t, std::int32_t);
    const char* name;
    std::int32_t a, b, result;
};

TEST(Int32, WrapsAsTwosComplementAndDividesTowardZero)
{
    // Products keep their low 32 bits: 65536 x 65536 is 2 to the 32nd and leaves 0, and 19522579 x
    // 110 = 2147483690 becomes -2147483606. Min / -1 has no 32-bit result and is undefined with
    // the plain operator, so the helper must return Min.
    const ArithmeticCase cases[] = {
        {int32::Add, "Add", 2, 3, 5},
        {int32::Add, "Add", Max, 1, Min},
        {int32::Add, "Add", Min, -1, Max},
        {int32::Sub, "Sub", Min, 1, Max},
        {int32::Sub, "Sub", 0, Min, Min},
        {int32::Mul, "Mul", -6, 7, -42},
        {int32::Mul, "Mul", 65536, 65536, 0},
        {int32::Mul, "Mul", Max, 2, -2},
        {int32::Mul, "Mul", 19522579, 110, -2147483606},
        {int32::Mul, "Mul", Min, -1, Min},
        {int32::Div, "Div", 7, 2, 3},
        {int32::Div, "Div", -7, 2, -3},
        {int32::Div, "Div", 7, -2, -3},
        {int32::Div, "Div", -7, -2, 3},
        {int32::Div, "Div", -1, 2, 0},
        {int32::Div, "Div", Min, -1, Min},
        {int32::Div, "Div", Max, -1, -Max},
        {int32::Div, "Div", Min, 1, Min},
        {int32::Div, "Div", Min, Max, -1},
    };
    for (const ArithmeticCase& c : cases)
        EXPECT_EQ(c.op(c.a, c.b), c.result) << c.name << "(" << c.a << ", " << c.b << ")";
}

TEST(Int32, DivisionByZeroThrowsItsOwnError)
{
    // The dividend must not matter, not even 0 or Min.
    for (const std::int32_t a : {0, 1, -1, Min, Max}) {
        try {
            int32::Div(a, 0);
            ADD_FAILURE() << a << " / 0 returned";
        } catch (const int32::DivisionByZero& e) {
            EXPECT_STREQ(e.what(), "Division by zero");
        }
    }
}

struct WrapCase {
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void (*setUp)(plant::PlantState&);
    // In the order of Game::Readouts: day, five temperatures, power, average power, two reserves.
    const char* readouts;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class TickWrapTest : public ::testing::TestWithParam<WrapCase> {};

// Everything off, so only the given state moves the numbers.
TEST_P(TickWrapTest, WrapsAtThe32BitEdgeAndNowhereElse)
{
    const WrapCase& c = GetParam();
    Game game;
    c.setUp(game.plant.state);
    game.Run();
    EXPECT_EQ(game.Readouts(), c.readouts);
}

// A wrapped temperature is negative and so under its limit. The reactor at 19522578 costs loop 1 a
// drain and it reads 19, while at 19522579 it turns negative and the loop stays at 20.
INSTANTIATE_TEST_SUITE_P(
    States, TickWrapTest,
    ::testing::Values(
        // 19522578 x 110 still fits; one more and the reactor's product wraps.
        WrapCase{"ReactorJustBelowTheEdge", [](plant::PlantState& s) { s.TempA = 19522578; },
                 "2 19522578 15 15 15 15 0 0 19 20"},
        WrapCase{"ReactorProductWraps", [](plant::PlantState& s) { s.TempA = 19522579; },
                 "2 -19522578 15 15 15 15 0 0 20 20"},
        WrapCase{"TurbineJustBelowTheEdge", [](plant::PlantState& s) { s.TempC = 19522578; },
                 "2 15 15 15 7809041 5856785 117135370 58567685 20 18"},
        WrapCase{"TurbineProductWraps", [](plant::PlantState& s) { s.TempC = 19522579; },
                 "2 15 15 15 -7809023 -5856764 -117135550 -58567775 20 20"},
        WrapCase{"PowerSumWraps",
                 [](plant::PlantState& s) {
                     // Adding the day's 510 passes Max by 410 and wraps to -2147483239. Divided by
                     // day 2 and truncated toward zero, that is -1073741619.
                     s.PowerSum = Max - 100;
                     s.TempC = 100;
                 },
                 "2 15 15 15 49 41 510 -1073741619 20 20"},
        WrapCase{"DayWraps", [](plant::PlantState& s) { s.DayNo = Max; },
                 "-2147483648 15 15 15 15 15 0 0 20 20"}),
    [](const auto& info) { return info.param.name; });

struct DayZeroCase {
    const char* name;
    std::uint8_t reserve1;
};

void PrintTo(const DayZeroCase& c, std::ostream* out) { *out << c.name; }

class DayZeroTest : public ::testing::TestWithParam<DayZeroCase> {};

// The average power divides by the day number: one that wraps round to 0
// throws there, after the warnings and the wreck check have been made.
TEST_P(DayZeroTest, StopsTheReadoutsAtTheAverage)
{
    const DayZeroCase& c = GetParam();
    Game game;
    game.plant.state.TempC = 100;
    game.Run();
    ASSERT_EQ(game.Readouts(), "2 15 15 15 49 41 510 255 20 20");
    game.plant.state.DayNo = -1;
    game.plant.state.TempA = 40;
    game.plant.state.Reserve1 = c.reserve1;

    EXPECT_THROW(game.Run(), int32::DivisionByZero);

    // Written up to the power; the average, the reserves and the messages
    // after them never come, though day 0 would be a milestone.
    EXPECT_EQ(game.Readouts(), "0 40 15 15 29 26 200 255 20 20");
    EXPECT_TRUE(game.events.empty());
    EXPECT_EQ(game.Warnings(), "0000");
    EXPECT_EQ(game.wrecked, c.reserve1 == 0);
}

INSTANTIATE_TEST_SUITE_P(Days, DayZeroTest,
                         ::testing::Values(DayZeroCase{"Running", 150}, DayZeroCase{"Wrecked", 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
