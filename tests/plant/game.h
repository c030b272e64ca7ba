// SPDX-License-Identifier: MIT
// A fresh game on the headless display.
#pragma once

#include <string>

#include "plant/plant.h"
#include "support/headless_display.h"

// A fresh game on the headless display, the day timer running as it does
// once the About box is dismissed.
struct Game {
    Game() { plant.NewGame(); }

    // Settings 0 to 100, as the player sets them on the three scroll bars.
    void Set(int rods, int p1, int p2)
    {
        display.SetPosition(plant::ScrollBar::Rods, 100 - rods);
        display.SetPosition(plant::ScrollBar::Pump1, 100 - p1);
        display.SetPosition(plant::ScrollBar::Pump2, 100 - p2);
    }

    void Run(int days = 1)
    {
        for (int day = 0; day < days; ++day)
            plant.Timer1Timer();
    }

    // Day, the five temperatures, power, average power and the two reserves,
    // as the board shows them.
    std::string Readouts() const
    {
        using plant::Readout;
        std::string line;
        for (const Readout r : {Readout::Day, Readout::TtureA, Readout::TtureB1, Readout::TTureB2, Readout::TtureC,
                                Readout::TtureD, Readout::PwrNow, Readout::AvgPwr, Readout::ResL1, Readout::ResL2})
            line += (line.empty() ? "" : " ") + display.Caption(r);
        return line;
    }

    // TxtWrnA to TxtWrnD, 1 for a warning showing.
    std::string Warnings() const
    {
        using plant::Warning;
        std::string word;
        for (const Warning w : {Warning::TxtWrnA, Warning::TxtWrnB, Warning::TxtWrnC, Warning::TxtWrnD})
            word += display.WarningVisible(w) ? '1' : '0';
        return word;
    }

    HeadlessDisplay display;
    plant::Plant plant{display};
};
