// SPDX-License-Identifier: MIT
// The new game: the plant's starting values, the rods filter emptied, the controls at rest.
#include "plant/plant.h"

namespace plant {

void Plant::InitRodAverage()
{
    state.RodSum = 0;
    state.RodIdx = 0;
    state.RodHist.fill(0);
}

Settings Plant::NewGame()
{
    InitRodAverage();
    state.WasRunning = false;
    state.DayNo = 1;
    state.TempA = 15;
    state.TempB1 = 15;
    state.TempB2 = 15;
    state.TempC = 15;
    state.TempD = 15;
    state.CurPower = 0;
    state.Reserve1 = FullReserve;
    state.Reserve2 = FullReserve;
    state.PowerSum = 0;
    return {.pump1 = 0, .pump2 = 0, .rods = 0};
}

}  // namespace plant
