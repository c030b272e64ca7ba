// SPDX-License-Identifier: MIT
// The display outputs' default ways of taking a day's readouts and reading its bars.
#include "plant/day_readouts.h"

namespace plant {

void DisplayOutputs::SetReadouts(const DayReadouts& readouts) { WriteCaptions(readouts, *this); }

BarPositions DisplayOutputs::Positions() const { return ReadPositions(*this); }

}  // namespace plant
