// SPDX-License-Identifier: MIT
// The plant model and its limits.
#pragma once

#include <cstdint>

#include "controls.h"
#include "day_result.h"
#include "plant_state.h"

namespace plant {

// The limits over which a station is in danger.
inline constexpr std::int32_t ReactorLimit = 800;
inline constexpr std::int32_t HeatExchangerLimit = 500;
inline constexpr std::int32_t PowerLimit = 2000;
inline constexpr std::int32_t CoolingTowerLimit = 200;

inline constexpr std::uint8_t FullReserve = 200;
inline constexpr std::uint8_t Drain = 10;

// The plant model: the one plant state and the day that moves it on. It
// knows nothing of time, bars or boxes; whoever runs it shows what a day
// gives back.
class Plant {
public:
    void InitRodAverage();
    // The starting values; gives the new game's settings, every control at rest.
    Settings NewGame();

    // Mean of the last four rods settings, slots not yet written counting 0.
    std::uint8_t RodAverage(std::uint8_t v);

    // One day on these settings. An error (RangeError, int32::DivisionByZero)
    // leaves the rest of the day undone; what the day did before it stays
    // done, and the result says how far it got.
    DayResult Day(Settings settings);

    bool Wrecked() const { return state.Reserve1 == 0 || state.Reserve2 == 0; }

    PlantState state;

private:
    void RunDay(Settings settings, DayResult& result);
    void CheckDanger(Warning warning, std::int32_t value, std::int32_t limit, DayWarnings& warnings);
};

}  // namespace plant
