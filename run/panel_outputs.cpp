// SPDX-License-Identifier: MIT
// The outputs a front end gives the run control.
#include "run/panel_outputs.h"

#include <cstddef>

#include "plant/day_readouts.h"

namespace run {

void PanelOutputs::SetReadouts(const plant::DayReadouts& readouts) { plant::WriteCaptions(readouts, *this); }

plant::BarPositions PanelOutputs::Positions() const { return plant::ReadPositions(*this); }

void PanelOutputs::SetWarnings(plant::DayWarnings warnings)
{
    for (std::size_t w = 0; w < plant::WarningCount; ++w)
        SetWarningVisible(plant::Warning(w), warnings[w]);
}

}  // namespace run
