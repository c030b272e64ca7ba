/*
 * Passes each of a day's numbers to SetCaption as decimal text that lives only for that call.
 */
#include "run/panel_outputs.h"

#include "day_readouts.h"
#include "readout_text.h"

namespace run {

void PanelOutputs::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(
        readouts, [this](plant::Readout label, std::int32_t value) { SetCaption(label, plant::ReadoutText(value)); });
}

}  // namespace run
