// SPDX-License-Identifier: MIT
// The danger check of one station, with the reserves' drain.
#pragma once

#include "plant.h"

namespace plant {

// A reserve drained by b, stopping at empty.
inline std::uint8_t SubToZero(std::uint8_t a, std::uint8_t b) { return a < b ? 0 : static_cast<std::uint8_t>(a - b); }

namespace danger {

struct Kind {
    Warning warning;
    bool drainsLoop1;
    bool drainsLoop2;
};

// Kinds 1 to 4: reactor, heat exchanger (in both loops), power, cooling tower.
inline constexpr Kind Kinds[] = {
    {Warning::TxtWrnA, true, false},
    {Warning::TxtWrnB, true, true},
    {Warning::TxtWrnC, false, true},
    {Warning::TxtWrnD, false, true},
};

}  // namespace danger

// Inline: the tick checks four stations a day, and each call folds its kind
// away. The warning is decided here and shown with the others after the
// day's last check.
inline void Plant::CheckDanger(int kind, std::int32_t value, std::int32_t limit, DayWarnings& warnings)
{
    const danger::Kind& k = danger::Kinds[kind - 1];
    const bool danger = value > limit;
    if (danger) {
        if (k.drainsLoop1)
            state.Reserve1 = SubToZero(state.Reserve1, Drain);
        if (k.drainsLoop2)
            state.Reserve2 = SubToZero(state.Reserve2, Drain);
    }
    warnings[Index(k.warning)] = danger;
}

}  // namespace plant
