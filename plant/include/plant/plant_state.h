// SPDX-License-Identifier: MIT
// The plant state every day reads and writes.
#pragma once

#include <array>
#include <cstdint>

namespace plant {

// What every day of the game reads and writes. A fresh object is all zero;
// NewGame gives it the starting values.
struct PlantState {
    std::uint8_t Reserve1 = 0;
    std::uint8_t Reserve2 = 0;
    bool WasRunning = false;
    std::int32_t DayNo = 0;
    std::int32_t CurPower = 0;
    std::int32_t PowerSum = 0;
    std::int32_t TempA = 0;
    std::int32_t TempB1 = 0;
    std::int32_t TempB2 = 0;
    std::int32_t TempC = 0;
    std::int32_t TempD = 0;
    // The rods filter: RodSum is always the sum of RodHist, RodIdx 0 to 3.
    std::uint8_t RodIdx = 0;
    std::int32_t RodSum = 0;
    std::array<std::uint8_t, 4> RodHist{};
};

}  // namespace plant
