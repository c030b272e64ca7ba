// SPDX-License-Identifier: MIT
// The danger check of one station, with the reserves' drain.
#pragma once

#include "plant.h"

namespace plant {

// A reserve drained by b, stopping at empty.
inline std::uint8_t SubToZero(std::uint8_t a, std::uint8_t b) { return a < b ? 0 : static_cast<std::uint8_t>(a - b); }

// The loops a station in danger drains: the reactor loop 1, the heat
// exchanger both, the power and the cooling tower loop 2.
inline bool DrainsLoop1(Warning warning) { return warning == Warning::TxtWrnA || warning == Warning::TxtWrnB; }
inline bool DrainsLoop2(Warning warning) { return warning != Warning::TxtWrnA; }

// The warning is decided here and shown with the others after the day's
// last check.
inline void Plant::CheckDanger(Warning warning, std::int32_t value, std::int32_t limit, DayWarnings& warnings)
{
    const bool danger = value > limit;
    if (danger) {
        if (DrainsLoop1(warning))
            state.Reserve1 = SubToZero(state.Reserve1, Drain);
        if (DrainsLoop2(warning))
            state.Reserve2 = SubToZero(state.Reserve2, Drain);
    }
    warnings[Index(warning)] = danger;
}

}  // namespace plant
