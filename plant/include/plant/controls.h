// SPDX-License-Identifier: MIT
// The plant's controls and outputs by name: the three bars, the readouts (readouts.h) and the four warnings.
#pragma once

#include <array>
#include <cstddef>

#include "readouts.h"

namespace plant {

// Each enum ends with Count, which is no control but how many come before
// it: a new one goes above it, and the tables indexed by them grow with it.
enum class ScrollBar { Pump1, Pump2, Rods, Count };

enum class Warning { TxtWrnA, TxtWrnB, TxtWrnC, TxtWrnD, Count };

inline constexpr std::size_t ScrollBarCount = static_cast<std::size_t>(ScrollBar::Count);
inline constexpr std::size_t WarningCount = static_cast<std::size_t>(Warning::Count);

// Where a bar, readout or warning stands in a table indexed by them.
template <typename Enum>
constexpr std::size_t Index(Enum e)
{
    return static_cast<std::size_t>(e);
}

// Which of the four warnings show, indexed by Warning.
using DayWarnings = std::array<bool, WarningCount>;

}  // namespace plant
