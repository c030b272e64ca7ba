/*
 * Captions the ten readouts from Day to ResL2 in order, leaving P1V and P2V untouched.
 */
#include "day_readouts.h"

#include "readout_text.h"

namespace plant {

void DisplayOutputs::SetReadouts(const DayReadouts& readouts)
{
    ForEachReadout(readouts, [this](Readout label, std::int32_t value) { SetCaption(label, ReadoutText(value)); });
}

}  // namespace plant
