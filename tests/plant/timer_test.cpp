// SPDX-License-Identifier: MIT
// Tests of the plant's use of the timer.
#include <gtest/gtest.h>

#include <ostream>

#include "game.h"

namespace {

// Checks whether the timer runs after a day, and after the day that follows, when single stepping,
// a wreck, a shut-down or a milestone has a say in it. A set-up function prepares the state, and
// two days are then run on the same game. A message box has to find the timer off and leave it on.
struct TimerCase {
    const char* name;
    void (*setUp)(plant::PlantState&);
    bool timerAfterDay;
    std::size_t messages;
    bool timerAfterNextDay;
};

// Named in test listings by what it stands for rather than its bytes.
void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }

void Nothing(plant::PlantState&) {}
void SingleStep(plant::PlantState& s) { s.SingleStepping = true; }
void SingleStepOntoDay150(plant::PlantState& s)
{
    s.SingleStepping = true;
    s.DayNo = 149;
}
// The reactor over its limit drains the last of loop 1.
void WreckOnDay(plant::PlantState& s)
{
    // One drain's worth, so this day's drain brings the wreck.
    s.Reserve1 = 10;
    s.TempA = 900;
}
void WreckOnDay150(plant::PlantState& s)
{
    WreckOnDay(s);
    s.DayNo = 149;
}
void SingleStepOntoShutDown(plant::PlantState& s)
{
    s.SingleStepping = true;
    s.WasRunning = true;
}
void ShutDownOnDay150(plant::PlantState& s)
{
    s.WasRunning = true;
    s.DayNo = 149;
}

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, IsOffWhileABoxIsUpAndOnAfterItWhateverStoppedItBefore)
{
    const TimerCase& c = GetParam();
    Game game;  // pumps and rods off
    c.setUp(game.plant.state);

    game.Run();
    EXPECT_EQ(game.display.Timer1Enabled(), c.timerAfterDay);
    ASSERT_EQ(game.display.messages.size(), c.messages);
    for (const auto& message : game.display.messages)
        EXPECT_FALSE(message.timerWasEnabled) << message.text;

    // Nothing is set up again: single stepping stays on and an empty reserve stays empty, so these
    // stop the timer anew, now with no box to start it.
    game.Run();
    EXPECT_EQ(game.display.Timer1Enabled(), c.timerAfterNextDay);
    EXPECT_EQ(game.display.messages.size(), c.messages) << "no box on the next day";
}

// WreckOnDay150 expects the timer on because the milestone's box comes after the wreck has stopped
// it; on day 151 the wreck is found again and it goes off. ShutDownOnDay150 gets two boxes, one
// for the shut-down and one for the milestone.
INSTANTIATE_TEST_SUITE_P(
    Days, TimerTest,
    ::testing::Values(TimerCase{"OrdinaryDay", Nothing, true, 0, true},
                      TimerCase{"SingleStep", SingleStep, false, 0, false},
                      TimerCase{"SingleStepOntoDay150", SingleStepOntoDay150, true, 1, false},
                      TimerCase{"Wreck", WreckOnDay, false, 0, false},
                      TimerCase{"WreckOnDay150", WreckOnDay150, true, 1, false},
                      TimerCase{"SingleStepOntoShutDown", SingleStepOntoShutDown, true, 1, false},
                      TimerCase{"ShutDownOnDay150", ShutDownOnDay150, true, 2, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
