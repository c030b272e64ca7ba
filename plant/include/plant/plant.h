// SPDX-License-Identifier: MIT
// The plant model and its limits.
#pragma once

#include <cstdint>

#include "display_outputs.h"
#include "plant_state.h"

namespace plant {

// The limits over which a station is in danger.
inline constexpr std::int32_t ReactorLimit = 800;
inline constexpr std::int32_t HeatExchangerLimit = 500;
inline constexpr std::int32_t PowerLimit = 2000;
inline constexpr std::int32_t CoolingTowerLimit = 200;

inline constexpr std::uint8_t FullReserve = 200;
inline constexpr std::uint8_t Drain = 10;

// Where the wreck notice covers the lower part of the board.
inline constexpr Place WreckNoticePlace{24, 272, 473, 129};

// The plant model. One object holds the one shared plant state; the run
// control (or a test) owns it and calls Timer1Timer once per day.
class Plant {
public:
    explicit Plant(DisplayOutputs& display) : display_(display) {}

    void InitRodAverage();
    void NewGame();

    // Mean of the last four rods settings, slots not yet written counting 0.
    std::uint8_t RodAverage(std::uint8_t v);

    // One day. Exceptions (RangeError, int32::DivisionByZero) leave the rest
    // of the day undone, as they do for any event handler.
    void Timer1Timer();

    PlantState state;

private:
    void CheckDanger(int kind, std::int32_t value, std::int32_t limit, DayWarnings& warnings);
    void CheckWrecked();
    void ShowReadouts();
    void ShowMessageWithTimerOff(const std::string& text);

    DisplayOutputs& display_;
};

// The setting a scroll bar stands for: the thumb at the top means 100.
inline std::int32_t Setting(const BarPositions& bars, ScrollBar bar) { return 100 - bars[Index(bar)]; }
inline std::int32_t Setting(const DisplayOutputs& display, ScrollBar bar) { return 100 - display.Position(bar); }

}  // namespace plant
