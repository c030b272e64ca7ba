// SPDX-License-Identifier: MIT
// Tests of the readout text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "plant/readout_text.h"
#include "plant/readouts.h"

namespace {

using plant::Readout;

// Checks how a number becomes the text of a readout, both as a returned text and written into a
// caller's buffer, and then that a day's ten numbers reach their labels in order.
TEST(ReadoutText, IsPlainDecimalWithAMinusSignAndNothingAround)
{
    // The lowest value has no positive counterpart in 32 bits, so code that merely negates it
    // before taking digits would overflow.
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-3, "-3"},
        {10, "10"},
        {2000, "2000"},
        {-100000, "-100000"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(plant::ReadoutText(c.value)), c.text);

        // Written in place, it ends where the text ends and touches nothing past it.
        char buffer[plant::MaxReadoutText + 1];
        // The filler shows up a write past the returned end, a terminating null included.
        std::memset(buffer, '#', sizeof buffer);
        char* end = plant::WriteReadoutText(buffer, c.value);
        // The text is cut out by its length because no null follows it.
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(end - buffer)), c.text);
        EXPECT_TRUE(std::all_of(end, buffer + sizeof buffer, [](char b) { return b == '#'; })) << c.text;
    }
}

TEST(DayReadouts, EachNumberGoesToItsReadoutInTheOrderADayWritesThem)
{
    // Ten different numbers, so that two swapped readouts cannot pass; the vector of pairs fixes
    // the order of the calls as well.
    const plant::DayReadouts readouts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<std::pair<Readout, std::int32_t>> seen;
    plant::ForEachReadout(readouts, [&seen](Readout label, std::int32_t value) { seen.emplace_back(label, value); });
    const std::vector<std::pair<Readout, std::int32_t>> expected = {
        {Readout::Day, 1},    {Readout::TtureA, 2}, {Readout::TtureB1, 3}, {Readout::TTureB2, 4}, {Readout::TtureC, 5},
        {Readout::TtureD, 6}, {Readout::PwrNow, 7}, {Readout::AvgPwr, 8},  {Readout::ResL1, 9},   {Readout::ResL2, 10},
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
