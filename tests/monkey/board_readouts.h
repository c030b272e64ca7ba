// SPDX-License-Identifier: MIT
// What the readouts and warnings are to show.
#pragma once

#include <array>
#include <string>

#include <QString>

#include "panel/KRN05u1.h"
#include "plant/plant_state.h"

namespace monkey {

// What the readouts and warnings show. They change only when a day writes
// them (and New writes the day), so between days they keep the last day's.
struct BoardTexts {
    // Day, TtureA, TtureB1, TTureB2, TtureC, TtureD, PwrNow, AvgPwr, ResL1, ResL2.
    std::array<QString, 10> readouts;
    // TxtWrnA to TxtWrnD.
    std::array<bool, 4> warnings{};

    QString& Day() { return readouts[0]; }
};

// Before the first day: the layout's texts, no warning.
BoardTexts LayoutBoard();

// What a day writes: each value as plain decimal text, and a warning exactly
// where the day's quantity is over its limit.
BoardTexts BoardAfterDay(const plant::PlantState& s);

BoardTexts ReadBoard(TKRN05f1& form);

// Empty when the two agree, else where they differ.
std::string BoardDifferences(const BoardTexts& expected, const BoardTexts& shown);

// P1V and P2V show 100 minus their bar's position, yellow from 90 up.
std::string PumpReadoutFault(TKRN05f1& form);

}  // namespace monkey
