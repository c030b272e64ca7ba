// SPDX-License-Identifier: MIT
// Tests of the day timer around a day's stops and boxes, and of the day's
// outputs in their order when an error stops it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "plant/plant_state.h"
#include "support/headless_game.h"
#include "support/run_control_peer.h"

namespace {

using plant::Readout;

struct TimerCase {
    const char* name;
    bool singleStepping;
    void (*setUp)(plant::PlantState&);
    bool timerAfterDay;
    std::size_t messages;
    bool timerAfterNextDay;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }

void Nothing(plant::PlantState&) {}
void OntoDay150(plant::PlantState& s) { s.DayNo = 149; }
// The reactor over its limit drains the last of loop 1.
void WreckOnDay(plant::PlantState& s)
{
    s.Reserve1 = 10;
    s.TempA = 900;
}
void WreckOnDay150(plant::PlantState& s)
{
    WreckOnDay(s);
    s.DayNo = 149;
}
void OntoShutDown(plant::PlantState& s) { s.WasRunning = true; }
void ShutDownOnDay150(plant::PlantState& s)
{
    s.WasRunning = true;
    s.DayNo = 149;
}

// A game with the About text closed, pumps and rods off, its boxes modal;
// the test runs its days by hand.
struct Played {
    Played()
    {
        game.panel.whileUp = [this](const HeadlessPanel::Message& m) {
            if (game.clock.Running())
                boxesWithClockRunning.push_back(m.text);
        };
        game.run.FormCreate();
        game.run.BitBtn1Click();
    }

    HeadlessGame game;
    std::vector<std::string> boxesWithClockRunning;
};

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, IsOffWhileABoxIsUpAndOnAfterItWhateverStoppedItBefore)
{
    const TimerCase& c = GetParam();
    Played p;
    RunControlPeer peer(p.game.run);
    peer.SetSingleStepping(c.singleStepping);
    c.setUp(peer.State());

    p.game.run.Timer1Timer();
    EXPECT_EQ(p.game.run.Timer().Enabled(), c.timerAfterDay);
    ASSERT_EQ(p.game.panel.messages.size(), c.messages);
    EXPECT_TRUE(p.boxesWithClockRunning.empty());

    p.game.run.Timer1Timer();
    EXPECT_EQ(p.game.run.Timer().Enabled(), c.timerAfterNextDay);
    EXPECT_EQ(p.game.panel.messages.size(), c.messages) << "no box on the next day";
}

INSTANTIATE_TEST_SUITE_P(
    Days, TimerTest,
    ::testing::Values(TimerCase{"OrdinaryDay", false, Nothing, true, 0, true},
                      TimerCase{"SingleStep", true, Nothing, false, 0, false},
                      TimerCase{"SingleStepOntoDay150", true, OntoDay150, true, 1, false},
                      TimerCase{"Wreck", false, WreckOnDay, false, 0, false},
                      TimerCase{"WreckOnDay150", false, WreckOnDay150, true, 1, false},
                      TimerCase{"SingleStepOntoShutDown", true, OntoShutDown, true, 1, false},
                      TimerCase{"ShutDownOnDay150", false, ShutDownOnDay150, true, 2, true}),
    [](const auto& info) { return info.param.name; });

TEST(Wreck, ShowsTheNoticeWhereTheBoardTableHasItAndStopsTheDays)
{
    Played p;
    p.game.panel.wreckNoticePlace = {};
    RunControlPeer(p.game.run).State().Reserve1 = 0;
    p.game.run.Timer1Timer();
    EXPECT_TRUE(p.game.panel.wreckNoticeVisible);
    EXPECT_TRUE(p.game.run.WreckNoticeShown());
    const run::Place& place = p.game.panel.wreckNoticePlace;
    EXPECT_EQ(place.left, 24);
    EXPECT_EQ(place.top, 272);
    EXPECT_EQ(place.width, 473);
    EXPECT_EQ(place.height, 129);
    EXPECT_FALSE(p.game.run.Timer().Enabled());
    EXPECT_TRUE(p.game.panel.messages.empty());
}

TEST(Milestone, SaysTheDayInItsText)
{
    for (const int day : {150, 300, 1500}) {
        Played p;
        RunControlPeer(p.game.run).State().DayNo = day - 1;
        p.game.run.Timer1Timer();
        ASSERT_EQ(p.game.panel.messages.size(), 1u) << day;
        EXPECT_EQ(p.game.panel.messages[0].text, "Well done... still running after " + std::to_string(day) +
                                                     " days. You may want to try to shut down.");
        EXPECT_EQ(p.game.panel.messages[0].kind, run::MessageKind::Message);
    }
}

struct DayZeroCase {
    const char* name;
    bool singleStepping;
    std::uint8_t reserve1;
    bool timerAfter;
};

void PrintTo(const DayZeroCase& c, std::ostream* out) { *out << c.name; }

class DayZeroTest : public ::testing::TestWithParam<DayZeroCase> {};

// The average power divides by the day number: one that wraps round to 0
// stops the day there, after the single-step stop and the wreck check have
// been made and the readouts before the average shown; then its error box.
TEST_P(DayZeroTest, ShowsWhatTheDayDidThenItsError)
{
    const DayZeroCase& c = GetParam();
    Played p;
    RunControlPeer peer(p.game.run);
    peer.State().TempC = 100;
    p.game.run.Timer1Timer();
    ASSERT_EQ(p.game.panel.Caption(Readout::AvgPwr), "255");
    peer.State().DayNo = -1;
    peer.State().TempA = 40;
    peer.State().Reserve1 = c.reserve1;
    peer.SetSingleStepping(c.singleStepping);

    p.game.run.Timer1Timer();

    for (const auto& [label, text] : {std::pair{Readout::Day, "0"},
                                      {Readout::TtureA, "40"},
                                      {Readout::PwrNow, "200"},
                                      {Readout::AvgPwr, "255"},
                                      {Readout::ResL1, "20"}})
        EXPECT_EQ(p.game.panel.Caption(label), text) << plant::Index(label);
    // The error alone, though day 0 would be a milestone.
    ASSERT_EQ(p.game.panel.messages.size(), 1u);
    EXPECT_EQ(p.game.panel.messages[0].text, "Division by zero");
    EXPECT_EQ(p.game.panel.messages[0].kind, run::MessageKind::Error);
    EXPECT_EQ(p.game.run.Timer().Enabled(), c.timerAfter);
    EXPECT_EQ(p.game.panel.wreckNoticeVisible, c.reserve1 == 0);
}

INSTANTIATE_TEST_SUITE_P(Days, DayZeroTest,
                         ::testing::Values(DayZeroCase{"Running", false, 150, true},
                                           DayZeroCase{"SingleStep", true, 150, false},
                                           DayZeroCase{"Wrecked", false, 0, false}),
                         [](const auto& info) { return info.param.name; });

// The day's outputs stand until the next day: a new game resets the plant
// and the bars, and shows day 1, and leaves the rest as it was.
TEST(NewGame, LeavesTimerWarningsWreckNoticeAndReadoutsUntilTheNextDay)
{
    Played p;
    run::RunControl& run = p.game.run;
    run.Move(plant::ScrollBar::Rods, 0);
    for (int day = 0; day < 23; ++day)
        run.Timer1Timer();  // wrecked, the timer stopped, the reactor warning up
    ASSERT_TRUE(p.game.panel.wreckNoticeVisible);
    const std::string reserve = p.game.panel.Caption(Readout::ResL1);

    run.mNewClick();

    EXPECT_FALSE(run.Timer().Enabled());
    EXPECT_TRUE(p.game.panel.wreckNoticeVisible);
    EXPECT_TRUE(p.game.panel.WarningVisible(plant::Warning::TxtWrnA));
    EXPECT_EQ(p.game.panel.Caption(Readout::Day), "1");
    EXPECT_EQ(p.game.panel.Caption(Readout::ResL1), reserve);

    run.Timer1Timer();
    EXPECT_EQ(p.game.panel.Caption(Readout::Day), "2");
    EXPECT_EQ(p.game.panel.Caption(Readout::TtureA), "15");
    EXPECT_EQ(p.game.panel.Caption(Readout::ResL1), "20");
    EXPECT_FALSE(p.game.panel.WarningVisible(plant::Warning::TxtWrnA));
}

}  // namespace
