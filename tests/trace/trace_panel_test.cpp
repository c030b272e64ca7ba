// SPDX-License-Identifier: MIT
// Tests of plant-trace's panel beside the headless panel.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/headless_game.h"
#include "support/run_control_peer.h"
#include "trace/output.h"
#include "trace/trace_panel.h"

namespace {

using plant::Readout;
using plant::ScrollBar;
using plant::Warning;

// One step of a script, done to both the trace panel and a headless game;
// `setUp` changes the plant state of each before the step.
struct Step {
    trace::Command command;
    std::function<void(plant::PlantState&)> setUp = nullptr;
};

trace::Command Days(int rods, int pump1, int pump2, long days) { return {false, rods, pump1, pump2, days}; }
const trace::Command New{.newGame = true};

// The line a trace prints for a day, made from what the window would show.
std::string ShownLine(const HeadlessPanel& panel)
{
    std::string line;
    for (const Readout r : {Readout::Day, Readout::TtureA, Readout::TtureB1, Readout::TTureB2, Readout::TtureC,
                            Readout::TtureD, Readout::PwrNow, Readout::AvgPwr, Readout::ResL1, Readout::ResL2})
        line += panel.Caption(r) + ' ';
    for (const Warning w : {Warning::TxtWrnA, Warning::TxtWrnB, Warning::TxtWrnC, Warning::TxtWrnD})
        line += panel.WarningVisible(w) ? '1' : '0';
    line += panel.wreckNoticeVisible ? " W\n" : " -\n";
    return line;
}

// What the window would show over the script, day by day, as a trace prints it.
std::string Shown(const std::vector<Step>& script)
{
    HeadlessGame game;
    game.run.FormCreate();
    game.run.BitBtn1Click();
    std::string shown;
    for (const Step& step : script) {
        if (step.setUp)
            step.setUp(RunControlPeer(game.run).State());
        if (step.command.newGame) {
            game.run.BitBtnDiedClick();
            continue;
        }
        game.run.Move(ScrollBar::Rods, 100 - step.command.rods);
        game.run.Move(ScrollBar::Pump1, 100 - step.command.pump1);
        game.run.Move(ScrollBar::Pump2, 100 - step.command.pump2);
        for (long day = 0; day < step.command.days; ++day) {
            game.panel.messages.clear();
            game.run.Timer1Timer();
            shown += ShownLine(game.panel);
            for (const HeadlessPanel::Message& m : game.panel.messages)
                shown += (m.kind == run::MessageKind::Error ? "error: " : "message: ") + m.text + '\n';
        }
    }
    return shown;
}

std::string Traced(const std::vector<Step>& script)
{
    testing::internal::CaptureStdout();
    {
        trace::Output out;
        trace::TracePanel panel(out);
        for (const Step& step : script) {
            if (step.setUp)
                step.setUp(RunControlPeer(panel.Control()).State());
            panel.Run(step.command);
        }
        out.Flush();
    }
    return testing::internal::GetCapturedStdout();
}

// Readouts written at once, or one by one on the day the average cannot be
// worked out: either way the line shows what the window shows.
TEST(TracePanel, EachDaysLineShowsWhatTheWindowShows)
{
    const auto dayZeroNext = [](plant::PlantState& s) { s.DayNo = -1; };
    std::vector<Step> stepping;
    for (int day = 0; day < 300; ++day)
        stepping.push_back({Days(day / 7 % 60, 30 + day % 50, 80 - day / 3 % 50, 1)});
    const struct {
        const char* name;
        std::vector<Step> script;
        const char* reaches;  // shows the script gets to its case
    } cases[] = {
        {"warm running", {{Days(10, 50, 50, 20)}, {Days(70, 60, 40, 5)}}, "25 "},
        {"warnings, a wreck and a new game", {{Days(100, 0, 100, 60)}, {New}, {Days(10, 50, 50, 3)}}, " W\n2 "},
        {"a milestone", {{Days(10, 50, 50, 151)}}, "message: Well done... still running after 150 days"},
        {"a shut-down",
         {{Days(40, 90, 90, 40)}, {Days(0, 90, 90, 60)}, {Days(0, 0, 0, 10)}},
         "message: Well done... shut down."},
        {"single days, the controls moved each day", stepping, "\n300 "},
        // Most readouts stay the same for days on end while the reactor's
        // number grows, wraps and turns negative.
        {"full rods with the pumps off", {{Days(100, 0, 0, 40000)}}, "\n39048 -19522392 15 15 15 15 0 0 0 20 0000 W\n"},
        {"day 0 after a wrap", {{Days(70, 60, 40, 4)}, {Days(70, 60, 40, 3), dayZeroNext}}, "\n0 "},
        {"day 0 on a wrecked plant",
         {{Days(100, 0, 100, 60)}, {Days(100, 0, 100, 2), dayZeroNext}, {New}},
         " W\nerror: Division by zero\n"},
    };
    for (const auto& c : cases) {
        const std::string shown = Shown(c.script);
        EXPECT_NE(shown.find(c.reaches), std::string::npos) << c.name;
        EXPECT_EQ(Traced(c.script), shown) << c.name;
    }
}

}  // namespace
