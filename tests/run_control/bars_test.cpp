// SPDX-License-Identifier: MIT
// The scroll bars through the run control: a real move raises the bar's
// change event, which shows a pump's new speed on its own readout only; the
// rods have no change event.
#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

using plant::Readout;
using plant::ScrollBar;

TEST(Bars, AMoveShowsThatPumpsSpeedAndARepeatedOrRodsMoveShowsNothing)
{
    const struct {
        ScrollBar bar;
        int position;
        const char* p1v;
        const char* p2v;
    } moves[] = {
        {ScrollBar::Pump1, 40, "60", "-"}, {ScrollBar::Pump1, 40, "-", "-"},  {ScrollBar::Pump2, 5, "-", "95"},
        {ScrollBar::Rods, 10, "-", "-"},   {ScrollBar::Pump1, 140, "0", "-"}, {ScrollBar::Pump2, -3, "-", "100"},
        {ScrollBar::Pump2, 0, "-", "-"},
    };
    HeadlessGame game;
    game.run.FormCreate();
    for (const auto& m : moves) {
        // A dash that stays shows that no change event came.
        game.panel.SetCaption(Readout::P1V, "-");
        game.panel.SetCaption(Readout::P2V, "-");
        game.panel.SetPosition(m.bar, m.position);
        EXPECT_EQ(game.panel.Caption(Readout::P1V), m.p1v) << "bar " << plant::Index(m.bar) << " to " << m.position;
        EXPECT_EQ(game.panel.Caption(Readout::P2V), m.p2v) << "bar " << plant::Index(m.bar) << " to " << m.position;
    }
}

}  // namespace
