// SPDX-License-Identifier: MIT
// The display outputs' default way of taking a day's readouts.
#include "plant/day_readouts.h"

namespace plant {

void DisplayOutputs::SetReadouts(const DayReadouts& readouts) { WriteCaptions(readouts, *this); }

BarPositions DisplayOutputs::Positions() const { return ReadPositions(*this); }

void DisplayOutputs::SetWarnings(DayWarnings warnings) { ShowWarnings(warnings, *this); }

}  // namespace plant
