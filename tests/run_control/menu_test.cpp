// SPDX-License-Identifier: MIT
// The menu table's items, chosen by their numbers as the page chooses them.
#include <climits>
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "run/menu.h"
#include "support/headless_game.h"

namespace {

// A game that runs, two days in.
void Running(HeadlessGame& g)
{
    // The days wait behind the About text until its OK. After that, 1700 ms covers two waits of
    // 800, which takes the day from 1 to 3.
    g.run.FormCreate();
    g.run.BitBtn1Click();
    g.Advance(1700);
}

// Each item by its place does the command its name says.
TEST(Menu, EachItemRunsTheCommandOfItsName)
{
    const struct {
        std::string_view name;
        std::function<void(HeadlessGame&)> before;
        std::function<bool(HeadlessGame&)> done;
    } cases[] = {
        {"Quit1", Running, [](HeadlessGame& g) { return g.panel.closed; }},
        {"mNew", Running, [](HeadlessGame& g) { return g.panel.Caption(plant::Readout::Day) == "1"; }},
        {"Pause1", Running, [](HeadlessGame& g) { return !g.run.Timer().Enabled(); }},
        {"Resume",
         [](HeadlessGame& g) {
             Running(g);
             g.run.Pause1Click();
         },
         [](HeadlessGame& g) { return g.run.Timer().Enabled(); }},
        {"SingleStep1", Running, [](HeadlessGame& g) { return g.run.SingleStepping(); }},
        {"mAbout", Running, [](HeadlessGame& g) { return g.panel.aboutVisible; }},
    };
    // The loop uses one index for both tables, so the rows must stand in the menu's order, and a
    // missing row has to stop the test before the loop reads past the end.
    ASSERT_EQ(std::size(cases), run::menu::CommandCount);
    for (int item = 0; item < static_cast<int>(run::menu::CommandCount); ++item) {
        const auto& c = cases[item];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run::menu::Commands[item].name, c.name);
        HeadlessGame g;
        c.before(g);
        // The result must not hold beforehand, or a command that does nothing would pass. This is
        // why the Resume row pauses the game first.
        ASSERT_FALSE(c.done(g));
        EXPECT_TRUE(run::menu::Choose(g.run, item));
        EXPECT_TRUE(c.done(g));
    }
}

TEST(Menu, ANumberOutsideTheTableIsRefusedAndChangesNothing)
{
    // Items count from 0, so CommandCount itself is the first number past the end.
    for (const int item : {-1, static_cast<int>(run::menu::CommandCount), INT_MIN, INT_MAX}) {
        SCOPED_TRACE(item);
        HeadlessGame g;
        Running(g);
        EXPECT_FALSE(run::menu::Choose(g.run, item));
        EXPECT_TRUE(g.run.Timer().Enabled());
        EXPECT_FALSE(g.panel.closed);
        EXPECT_FALSE(g.panel.aboutVisible);
        // Still the day that Running reached, so New has not run either.
        EXPECT_EQ(g.panel.Caption(plant::Readout::Day), "3");
    }
}

}  // namespace
