// SPDX-License-Identifier: MIT
// The scroll bars through the run control: a real move raises the bar's
// change event, which shows a pump's new speed on its own readout only; the
// rods have no change event. A move the run control cannot take is refused.
#include <array>
#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "support/run_control_peer.h"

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
        EXPECT_TRUE(game.run.Move(m.bar, m.position));
        EXPECT_EQ(game.panel.Caption(Readout::P1V), m.p1v) << "bar " << plant::Index(m.bar) << " to " << m.position;
        EXPECT_EQ(game.panel.Caption(Readout::P2V), m.p2v) << "bar " << plant::Index(m.bar) << " to " << m.position;
    }
}

TEST(Bars, KeepWithin0To100AndDrawTheThumbOnlyOnARealMove)
{
    const struct {
        int set;
        int position;
        int thumbMoves;
    } moves[] = {{100, 100, 0}, {150, 100, 0}, {40, 40, 1},     {40, 40, 1},      {-5, 0, 2},
                 {0, 0, 2},     {101, 100, 3}, {INT_MIN, 0, 4}, {INT_MAX, 100, 5}};
    HeadlessGame game;
    for (const auto& m : moves) {
        EXPECT_TRUE(game.run.Move(ScrollBar::Pump1, m.set)) << "set " << m.set;
        EXPECT_EQ(game.run.Position(ScrollBar::Pump1), m.position) << "set " << m.set;
        EXPECT_EQ(game.panel.Thumb(ScrollBar::Pump1), m.position) << "set " << m.set;
        EXPECT_EQ(game.panel.ThumbMoves(ScrollBar::Pump1), m.thumbMoves) << "set " << m.set;
    }
    EXPECT_EQ(game.panel.ThumbMoves(ScrollBar::Pump2), 0);
    EXPECT_EQ(game.run.Position(ScrollBar::Rods), 100);
}

// A front end hands the bar's number over as it has it (the page's script
// sends any number): one that is none of the three bars is refused and
// changes nothing, and so is any move while a box is up.
TEST(Bars, RefuseABarNumberOutsideTheThreeAndAnyMoveBehindABox)
{
    HeadlessGame game;
    game.run.FormCreate();
    game.run.BitBtn1Click();
    const std::string p1v = game.panel.Caption(Readout::P1V);
    for (const int bar : {3, 4, -1, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(game.run.Move(static_cast<ScrollBar>(bar), 40)) << "bar " << bar;
        for (const ScrollBar each : {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods}) {
            EXPECT_EQ(game.run.Position(each), 100) << "bar " << bar;
            EXPECT_EQ(game.panel.ThumbMoves(each), 0) << "bar " << bar;
        }
        EXPECT_EQ(game.panel.Caption(Readout::P1V), p1v) << "bar " << bar;
    }
    // The days go on as they did.
    game.Advance(800);
    EXPECT_EQ(game.panel.Caption(Readout::Day), "2");

    game.panel.modalBoxes = false;
    RunControlPeer(game.run).State().DayNo = 149;
    game.Advance(800);
    ASSERT_TRUE(game.panel.messageUp);
    EXPECT_FALSE(game.run.Move(ScrollBar::Pump2, 0));
    EXPECT_EQ(game.run.Position(ScrollBar::Pump2), 100);
    EXPECT_EQ(game.panel.Caption(Readout::P2V), "0");
    game.panel.CloseMessage();
    EXPECT_TRUE(game.run.Move(ScrollBar::Pump2, 0));
    EXPECT_EQ(game.panel.Caption(Readout::P2V), "100");
}

struct NewGameBarsCase {
    const char* name;
    std::array<int, 3> positions;  // Pump1, Pump2, Rods before the new game
    std::array<int, 3> thumbMoves;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const NewGameBarsCase& c, std::ostream* out) { *out << c.name; }

class NewGameBarsTest : public ::testing::TestWithParam<NewGameBarsCase> {};

TEST_P(NewGameBarsTest, RaisesAChangeEventOnlyForABarNotAtRestAndShowsBothPumpsAtZero)
{
    const NewGameBarsCase& c = GetParam();
    HeadlessGame game;
    game.run.FormCreate();
    game.run.BitBtn1Click();
    const ScrollBar bars[] = {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods};
    for (int i = 0; i < 3; ++i)
        game.run.Move(bars[i], c.positions[i]);
    const std::array<int, 3> before{game.panel.ThumbMoves(bars[0]), game.panel.ThumbMoves(bars[1]),
                                    game.panel.ThumbMoves(bars[2])};

    game.run.mNewClick();

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.panel.ThumbMoves(bars[i]) - before[i], c.thumbMoves[i]) << "bar " << i;
        EXPECT_EQ(game.run.Position(bars[i]), 100) << "bar " << i;
    }
    EXPECT_EQ(game.panel.Caption(Readout::P1V), "0");
    EXPECT_EQ(game.panel.Caption(Readout::P2V), "0");
    EXPECT_EQ(game.panel.FontColour(Readout::P1V), run::FontColour::clBlack);
    EXPECT_EQ(game.panel.FontColour(Readout::P2V), run::FontColour::clBlack);
}

INSTANTIATE_TEST_SUITE_P(
    StartingPositions, NewGameBarsTest,
    ::testing::Values(NewGameBarsCase{"AllAtRest", {100, 100, 100}, {0, 0, 0}},
                      NewGameBarsCase{"Pump1Running", {40, 100, 100}, {1, 0, 0}},
                      NewGameBarsCase{"Pump2FullOn", {100, 0, 100}, {0, 1, 0}},
                      NewGameBarsCase{"RodsOnly", {100, 100, 99}, {0, 0, 1}},
                      NewGameBarsCase{"EverythingMoved", {0, 50, 10}, {1, 1, 1}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
