// SPDX-License-Identifier: MIT
// What the player can see of the window at one moment.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QString>

#include "panel/KRN05u1.h"
#include "run_state.h"

namespace monkey {

// Who holds the keyboard focus, as far as the game's answer to a key goes.
enum class Focus { None, Pump1, Pump2, Rods, AboutOk, NoticeOk, Other };

// What the player can see of the window, and the few plant values the
// commands set, at one moment.
struct Observed {
    bool windowShown = true;
    RunState run;
    // Scroll bar positions, indexed by plant::ScrollBar.
    std::array<int, 3> bars{100, 100, 100};
    std::int32_t dayNo = 1;
    QString dayText = QStringLiteral("1");
    Focus focus = Focus::None;

    // Focus and the due day are the player's context, not the game's answer.
    bool SameAnswer(const Observed& other) const;
};

Observed Observe(TKRN05f1& form, bool dayDue);

// The window as it opens: behind the About text, the plant fresh.
Observed StartUp();

std::string Describe(const Observed& o);

// The fields in which the two differ, for a failure report.
std::string Differences(const Observed& expected, const Observed& shown);

int& Bar(Observed& o, plant::ScrollBar bar);

}  // namespace monkey
