// SPDX-License-Identifier: MIT
// The new game: the plant's starting values, the rods filter emptied, the bars at rest.
#include "plant/plant.h"
#include "plant/readout_text.h"

namespace plant {

void Plant::InitRodAverage()
{
    state.RodSum = 0;
    state.RodIdx = 0;
    state.RodHist.fill(0);
}

void Plant::NewGame()
{
    InitRodAverage();
    state.RunInterval = 800;
    state.SingleStepping = false;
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

    // Each move may raise the pump's change event, which writes its readout
    // too; writing it here covers a pump that was already at rest.
    display_.SetPosition(ScrollBar::Pump1, 100);
    display_.SetCaption(Readout::P1V, ReadoutText(Setting(display_, ScrollBar::Pump1)));
    display_.SetPosition(ScrollBar::Pump2, 100);
    display_.SetCaption(Readout::P2V, ReadoutText(Setting(display_, ScrollBar::Pump2)));
    display_.SetPosition(ScrollBar::Rods, 100);
}

}  // namespace plant
