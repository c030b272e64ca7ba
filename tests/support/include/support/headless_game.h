// SPDX-License-Identifier: MIT
// A run control over the headless panel and a hand-stepped clock.
#pragma once

#include <cstdint>

#include "headless_panel.h"
#include "manual_clock.h"
#include "run/run_control.h"

// The run control over the headless panel and a hand-stepped clock, wired
// together: what a front end without a window plays.
struct HeadlessGame {
    HeadlessGame() { panel.run = &run; }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Lets the time pass; each firing of the clock is one day.
    void Advance(std::int64_t ms)
    {
        clock.Advance(ms, [this] { run.Timer1Timer(); });
    }

    HeadlessPanel panel;
    ManualClock clock;
    run::RunControl run{panel, clock};
};
