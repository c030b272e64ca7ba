// SPDX-License-Identifier: MIT
// A fresh game of the plant alone, with what its days gave written down.
#pragma once

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "plant/plant.h"
#include "plant/readout_text.h"

// A fresh game of the plant model alone: each day runs on the settings given
// and what it gives back is written down as a board would show it.
struct Game {
    Game() { plant.NewGame(); }

    // Settings 0 to 100, as the player sets them on the three scroll bars.
    void Set(int rods, int p1, int p2) { settings = {.pump1 = p1, .pump2 = p2, .rods = rods}; }

    // Runs the days; an error that stops one is thrown once what the day
    // did before it is written down.
    void Run(int days = 1)
    {
        for (int day = 0; day < days; ++day) {
            const plant::DayResult result = plant.Day(settings);
            Write(result);
            if (result.error)
                std::rethrow_exception(result.error);
        }
    }

    void Write(const plant::DayResult& day)
    {
        if (day.warnings) {
            warnings = *day.warnings;
            wrecked = day.wrecked;
        }
        if (day.readouts) {
            bool written = true;
            plant::ForEachReadout(*day.readouts, [&](plant::Readout label, std::int32_t value) {
                written = written && !(day.stoppedAtAverage && label == plant::Readout::AvgPwr);
                if (written)
                    captions[plant::Index(label)] = plant::ReadoutText(value);
            });
        }
        if (day.shutDown)
            events.push_back("shut down");
        if (day.milestone)
            events.push_back("milestone " + std::to_string(*day.milestone));
    }

    const std::string& Caption(plant::Readout label) const { return captions[plant::Index(label)]; }

    // Day, the five temperatures, power, average power and the two reserves,
    // as the board shows them.
    std::string Readouts() const
    {
        using plant::Readout;
        std::string line;
        for (const Readout r : {Readout::Day, Readout::TtureA, Readout::TtureB1, Readout::TTureB2, Readout::TtureC,
                                Readout::TtureD, Readout::PwrNow, Readout::AvgPwr, Readout::ResL1, Readout::ResL2})
            line += (line.empty() ? "" : " ") + Caption(r);
        return line;
    }

    // TxtWrnA to TxtWrnD, 1 for a warning showing.
    std::string Warnings() const
    {
        std::string word;
        for (const bool w : warnings)
            word += w ? '1' : '0';
        return word;
    }

    plant::Plant plant;
    plant::Settings settings{.pump1 = 0, .pump2 = 0, .rods = 0};
    std::array<std::string, plant::ReadoutCount> captions;
    plant::DayWarnings warnings{};
    // Whether the last day that got past its checks found the plant wrecked.
    bool wrecked = false;
    // The shut-downs and milestones the days gave, oldest first.
    std::vector<std::string> events;
};
