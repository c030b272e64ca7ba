// SPDX-License-Identifier: MIT
// Tests of the headless display.
#include <gtest/gtest.h>

#include "support/headless_display.h"

namespace {

using plant::ScrollBar;

// Drives one scroll bar of the headless display through ordinary, repeated and out-of-range
// positions, then looks at the other two.
TEST(HeadlessDisplay, KeepsScrollBarsWithin0To100AndRaisesAChangeOnlyOnARealMove)
{
    // The change count is a running total. 150 is held to 100, where the bar already stands, and
    // adds nothing; -5 moves it from 40 to 0 and adds one.
    const struct {
        int set;
        int position;
        int changeEvents;
    } moves[] = {{100, 100, 0}, {150, 100, 0}, {40, 40, 1}, {40, 40, 1}, {-5, 0, 2}, {0, 0, 2}, {101, 100, 3}};
    HeadlessDisplay display;
    for (const auto& m : moves) {
        display.SetPosition(ScrollBar::Pump1, m.set);
        EXPECT_EQ(display.Position(ScrollBar::Pump1), m.position) << "set " << m.set;
        EXPECT_EQ(display.ChangeEvents(ScrollBar::Pump1), m.changeEvents) << "set " << m.set;
    }
    EXPECT_EQ(display.ChangeEvents(ScrollBar::Pump2), 0);
    EXPECT_EQ(display.Position(ScrollBar::Rods), 100);
}

}  // namespace
