// SPDX-License-Identifier: MIT
// Every run state against every command: what the timer, single-step mode
// and the notices are afterwards, and how many days follow in 1.6 s.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "support/run_control_peer.h"

namespace {

// Puts the run control into a chosen state, gives it one command and compares the outcome with a
// row of the table. Reach builds the state and Apply sends the command; the test then reads the
// timer, the single-step flag and the notices before it lets time pass and counts the days. Single
// tests after the table cover start-up, New in the middle of a run, Quit and the pump readouts.
// The enumerators of State and Command serve as indexes into the name lists, so both must keep the
// same order.
enum class State { About, AboutWhileStepping, Running, RunningAt1ms, Paused, Stepping, Wrecked };
enum class Command { About, Pause, Resume, SingleStep, New, AboutOk, WreckOk, Enter };

// These names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, so a name with a space or a dash would be refused.
const char* Name(State s)
{
    const char* names[] = {"About", "AboutWhileStepping", "Running", "RunningAt1ms", "Paused", "Stepping", "Wrecked"};
    return names[static_cast<int>(s)];
}

const char* Name(Command c)
{
    const char* names[] = {"About", "Pause", "Resume", "SingleStep", "New", "AboutOk", "WreckOk", "Enter"};
    return names[static_cast<int>(c)];
}

// Days in the 1.6 s after the command: none, a single step's one, one every
// 800 ms, or as many as the 1 ms timer gives.
constexpr int Many = -1;

// The flags and the interval are checked right after the command, while days is counted over the
// 1600 ms that follow.
struct Row {
    State state;
    Command command;
    bool timerOn;  // right after the command
    int interval;
    bool singleStepping;
    bool about;
    bool wreck;
    int days;
};

// Gets to the state through the game's own commands, as a player would, except that Wrecked needs
// its reserve emptied by hand.
void Reach(HeadlessGame& g, State state)
{
    run::RunControl& run = g.run;
    run.FormCreate();
    // FormCreate already leaves the About text up with the days waiting.
    if (state == State::About)
        return;
    // The OK of the About text starts the days at 800 ms. Running needs nothing more and takes the
    // default branch.
    run.BitBtn1Click();
    switch (state) {
    case State::Paused: run.Pause1Click(); break;
    case State::Wrecked:
        // The next day finds the empty reserve, shows the wreck notice and stops the timer. One
        // wait of 800 ms is just enough for it.
        RunControlPeer(run).State().Reserve1 = 0;
        g.Advance(800);
        break;
    case State::Stepping:
    case State::AboutWhileStepping:
    case State::RunningAt1ms:
        run.SingleStep1Click();
        // Ample for the 1 ms step to make its one day and switch the timer off again.
        g.Advance(10);
        if (state == State::AboutWhileStepping)
            run.mAboutClick();
        if (state == State::RunningAt1ms) {
            // After single steps, New and the About OK run the days at 1 ms.
            run.mNewClick();
            // New ends single-step mode but leaves the timer off with its interval still 1. The OK
            // of the About text starts the days only outside single-step mode, so this detour sets
            // them going at 1 ms.
            run.mAboutClick();
            run.BitBtn1Click();
        }
        break;
    default: break;
    }
}

// Enter has no effect of its own: it acts as the OK of the notice that is up, and with no notice
// it changes nothing, as the rows for Running and Paused show.
void Apply(run::RunControl& run, Command command)
{
    switch (command) {
    case Command::About: run.mAboutClick(); break;
    case Command::Pause: run.Pause1Click(); break;
    case Command::Resume: run.ResumeClick(); break;
    case Command::SingleStep: run.SingleStep1Click(); break;
    case Command::New: run.mNewClick(); break;
    case Command::AboutOk: run.BitBtn1Click(); break;
    case Command::WreckOk: run.BitBtnDiedClick(); break;
    case Command::Enter: run.Enter(); break;
    }
}

// GoogleTest would otherwise print the row as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << Name(r.state) << " then " << Name(r.command); }

class StateTable : public testing::TestWithParam<Row> {};

TEST_P(StateTable, CommandLeadsToItsState)
{
    const Row& r = GetParam();
    HeadlessGame g;
    Reach(g, r.state);
    Apply(g.run, r.command);
    EXPECT_EQ(g.run.Timer().Enabled(), r.timerOn);
    EXPECT_EQ(g.run.Timer().Interval(), r.interval);
    EXPECT_EQ(g.run.SingleStepping(), r.singleStepping);
    EXPECT_EQ(g.panel.aboutVisible, r.about);
    // The panel tells what the player sees and the run control what it takes to be shown; the two
    // must agree.
    EXPECT_EQ(g.run.AboutShown(), r.about);
    EXPECT_EQ(g.panel.wreckNoticeVisible, r.wreck);
    EXPECT_EQ(g.run.WreckNoticeShown(), r.wreck);

    // Read after the command, because New sets the day back to 1 and that jump must not enter the
    // count.
    const int before = RunControlPeer(g.run).State().DayNo;
    // Waits of 800 ms end at 800 and 1600, so a timer left running at that interval gives exactly
    // 2 days.
    g.Advance(1600);
    const int days = RunControlPeer(g.run).State().DayNo - before;
    if (r.days == Many) {
        // There is room for about 1600 days at 1 ms. The bound only has to tell them from the 2 of
        // an 800 ms timer.
        EXPECT_GT(days, 1000);
    } else {
        EXPECT_EQ(days, r.days);
        // Only the 1 ms days get as far as a milestone.
        EXPECT_TRUE(g.panel.messages.empty());
    }
    // A single step, or a day that finds an empty reserve, stops the timer again.
    if (r.days == 1) {
        EXPECT_FALSE(g.run.Timer().Enabled());
    }
}

using S = State;
using C = Command;
// Words for the table's columns: on and off for the timer, yes and no for the other flags.
constexpr bool on = true, off = false, yes = true, no = false;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, StateTable, testing::Values(
    //  state                  command         timer interval step  about wreck days
    Row{S::About,              C::About,       off,  800,     no,   yes,  no,   0},
    Row{S::About,              C::Pause,       off,  800,     no,   yes,  no,   0},
    Row{S::About,              C::Resume,      on,   800,     no,   yes,  no,   2},
    Row{S::About,              C::SingleStep,  on,   1,       yes,  yes,  no,   1},
    Row{S::About,              C::New,         off,  800,     no,   yes,  no,   0},
    Row{S::About,              C::AboutOk,     on,   800,     no,   no,   no,   2},
    Row{S::About,              C::Enter,       on,   800,     no,   no,   no,   2},
    Row{S::AboutWhileStepping, C::About,       off,  1,       yes,  yes,  no,   0},
    Row{S::AboutWhileStepping, C::Pause,       off,  1,       yes,  yes,  no,   0},
    Row{S::AboutWhileStepping, C::Resume,      on,   800,     no,   yes,  no,   2},
    Row{S::AboutWhileStepping, C::SingleStep,  on,   1,       yes,  yes,  no,   1},
    Row{S::AboutWhileStepping, C::New,         off,  1,       no,   yes,  no,   0},
    Row{S::AboutWhileStepping, C::AboutOk,     off,  1,       yes,  no,   no,   0},
    Row{S::AboutWhileStepping, C::Enter,       off,  1,       yes,  no,   no,   0},
    Row{S::Running,            C::About,       off,  800,     no,   yes,  no,   0},
    Row{S::Running,            C::Pause,       off,  800,     no,   no,   no,   0},
    Row{S::Running,            C::Resume,      on,   800,     no,   no,   no,   2},
    Row{S::Running,            C::SingleStep,  on,   1,       yes,  no,   no,   1},
    Row{S::Running,            C::New,         on,   800,     no,   no,   no,   2},
    Row{S::Running,            C::Enter,       on,   800,     no,   no,   no,   2},
    Row{S::RunningAt1ms,       C::About,       off,  1,       no,   yes,  no,   0},
    Row{S::RunningAt1ms,       C::Pause,       off,  1,       no,   no,   no,   0},
    Row{S::RunningAt1ms,       C::Resume,      on,   800,     no,   no,   no,   2},
    Row{S::RunningAt1ms,       C::SingleStep,  on,   1,       yes,  no,   no,   1},
    Row{S::RunningAt1ms,       C::New,         on,   1,       no,   no,   no,   Many},
    Row{S::RunningAt1ms,       C::Enter,       on,   1,       no,   no,   no,   Many},
    Row{S::Paused,             C::About,       off,  800,     no,   yes,  no,   0},
    Row{S::Paused,             C::Pause,       off,  800,     no,   no,   no,   0},
    Row{S::Paused,             C::Resume,      on,   800,     no,   no,   no,   2},
    Row{S::Paused,             C::SingleStep,  on,   1,       yes,  no,   no,   1},
    Row{S::Paused,             C::New,         off,  800,     no,   no,   no,   0},
    Row{S::Paused,             C::Enter,       off,  800,     no,   no,   no,   0},
    Row{S::Stepping,           C::About,       off,  1,       yes,  yes,  no,   0},
    Row{S::Stepping,           C::Pause,       off,  1,       yes,  no,   no,   0},
    Row{S::Stepping,           C::Resume,      on,   800,     no,   no,   no,   2},
    Row{S::Stepping,           C::SingleStep,  on,   1,       yes,  no,   no,   1},
    Row{S::Stepping,           C::New,         off,  1,       no,   no,   no,   0},
    Row{S::Stepping,           C::Enter,       off,  1,       yes,  no,   no,   0},
    Row{S::Wrecked,            C::About,       off,  800,     no,   yes,  yes,  0},
    Row{S::Wrecked,            C::Pause,       off,  800,     no,   no,   yes,  0},
    // One more day finds the empty reserve and stops the timer again.
    Row{S::Wrecked,            C::Resume,      on,   800,     no,   no,   yes,  1},
    Row{S::Wrecked,            C::SingleStep,  on,   1,       yes,  no,   yes,  1},
    // New refills the reserves, but only the notice's OK hides it and runs the days.
    Row{S::Wrecked,            C::New,         off,  800,     no,   no,   yes,  0},
    Row{S::Wrecked,            C::WreckOk,     on,   800,     no,   no,   no,   2},
    Row{S::Wrecked,            C::Enter,       on,   800,     no,   no,   no,   2}),
    [](const testing::TestParamInfo<Row>& info) {
        // Gives names such as Paused_Resume. GoogleTest needs them unique, so a state and command
        // pair may have only one row.
        return std::string(Name(info.param.state)) + "_" + Name(info.param.command);
    });
// clang-format on

TEST(RunControl, StartUpWaitsBehindTheAboutTextWithAFreshPlant)
{
    HeadlessGame g;
    g.run.FormCreate();
    EXPECT_EQ(g.panel.centred, 1);
    EXPECT_FALSE(g.clock.Running());
    EXPECT_TRUE(g.panel.aboutVisible);
    // Over the whole board.
    EXPECT_EQ(g.panel.aboutPlace.left, 16);
    EXPECT_EQ(g.panel.aboutPlace.top, 36);
    EXPECT_EQ(g.panel.aboutPlace.width, 490);
    EXPECT_EQ(g.panel.aboutPlace.height, 365);
    for (const plant::Readout r : {plant::Readout::TtureA, plant::Readout::TtureB1, plant::Readout::TTureB2,
                                   plant::Readout::TtureC, plant::Readout::TtureD})
        EXPECT_TRUE(g.panel.ReadoutShown(r));
    EXPECT_EQ(g.panel.banner, "Kelvara, ver 29 Dec 08");
    EXPECT_EQ(g.panel.windowCaption, "Kelvara: run a small power plant!");
    // The bars rest at 100 and a pump's speed is 100 minus its bar, so an untouched pump shows 0.
    EXPECT_EQ(g.panel.Caption(plant::Readout::P1V), "0");
    // Still the label's starting text, as no day has written a temperature yet.
    EXPECT_EQ(g.panel.Caption(plant::Readout::TtureA), "TtureA");
    // Time for twelve days at 800 ms, had the clock been running.
    g.Advance(10000);
    EXPECT_EQ(RunControlPeer(g.run).State().DayNo, 1);
}

TEST(RunControl, NewWhileRunningShowsDayOneAtOnceAndDayTwoNext)
{
    HeadlessGame g;
    g.run.FormCreate();
    g.run.BitBtn1Click();
    // Days come at 800 and 1600 ms, which leaves 100 ms of the next wait already used.
    g.Advance(1700);
    ASSERT_EQ(g.panel.Caption(plant::Readout::Day), "3");
    g.run.mNewClick();
    EXPECT_EQ(g.panel.Caption(plant::Readout::Day), "1");
    // The other readouts wait for the next day, which keeps the running wait.
    EXPECT_EQ(g.panel.Caption(plant::Readout::TtureA), "15");
    // Together with those 100 ms this completes the wait. Had New restarted it, 800 ms would be
    // needed and the day would still be 1.
    g.Advance(700);
    EXPECT_EQ(g.panel.Caption(plant::Readout::Day), "2");
}

TEST(RunControl, QuitAsksTheFrontEndToClose)
{
    HeadlessGame g;
    g.run.FormCreate();
    g.run.BitBtn1Click();
    g.run.Quit1Click();
    EXPECT_TRUE(g.panel.closed);
}

// The pump readouts turn yellow from 90 up and black again at 89.
TEST(RunControl, PumpReadoutsFollowTheirBarsWithTheColourSwitchAt90)
{
    HeadlessGame g;
    g.run.FormCreate();
    const struct {
        plant::ScrollBar bar;
        plant::Readout readout;
    } pumps[] = {{plant::ScrollBar::Pump1, plant::Readout::P1V}, {plant::ScrollBar::Pump2, plant::Readout::P2V}};
    for (const auto& pump : pumps) {
        // The bars start at 100 and no setting repeats the one before it, so each move is a real
        // one and raises the change event that writes the readout.
        for (const auto& [setting, colour] :
             {std::pair{89, run::FontColour::clBlack}, std::pair{90, run::FontColour::clYellow},
              std::pair{100, run::FontColour::clYellow}, std::pair{0, run::FontColour::clBlack}}) {
            // The bar runs opposite to the pump: a setting of 90 is bar position 10.
            g.run.Move(pump.bar, 100 - setting);
            EXPECT_EQ(g.panel.Caption(pump.readout), std::to_string(setting));
            EXPECT_EQ(g.panel.FontColour(pump.readout), colour) << setting;
        }
    }
}

}  // namespace
