#include "plant/day_readouts.h"

namespace plant {

void DisplayOutputs::SetReadouts(const DayReadouts& readouts) { WriteCaptions(readouts, *this); }

}  // namespace plant
