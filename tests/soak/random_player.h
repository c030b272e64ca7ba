// SPDX-License-Identifier: MIT
// A random player of the run control.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "run/run_control.h"
#include "support/headless_game.h"

// A box the day showed, and whether the day timer's clock ran behind it.
struct DayMessage {
    std::string text;
    run::MessageKind kind;
    bool clockRunning;
};

// A restless player for one plant, through the run control: moves the three scroll bars at random
// intervals to random positions, starts new games at random moments (through
// the wreck notice's OK button), switches between running freely and single
// steps, and now and then leaves the rods up and both pumps off for a long
// stretch, far past the wreck, so that the plant's integers wrap around.
// The same random start value always plays the same game.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t rngStart);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // The player's moves before the next day. Ends with Timer1 on, because
    // a day only runs when the timer fires.
    void PrepareDay();

    // One firing of the day timer.
    void RunDay() { game.run.Timer1Timer(); }

    HeadlessGame game;
    HeadlessPanel& display = game.panel;
    const run::RunControl& run = game.run;
    // The boxes since the front end last cleared them.
    std::vector<DayMessage> messages;

private:
    void MoveScrollBars();
    void PressWreckNoticeOk();
    std::uint64_t Gap(int maxDoublings);

    std::mt19937_64 rng_;
    std::uint64_t day_ = 0;
    std::uint64_t nextMove_ = 0;
    std::uint64_t nextNewGame_ = 0;
    std::uint64_t nextStretch_ = 0;
    std::uint64_t stretchEnd_ = 0;
    bool stepping_ = false;
};
