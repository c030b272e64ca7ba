// SPDX-License-Identifier: MIT
// A day's readouts as numbers, and the ways a display that takes one at a
// time gets them and its bars' positions.
#pragma once

#include <cstdint>

#include "display_outputs.h"
#include "readout_text.h"

namespace plant {

// The numbers of the ten readouts a day writes, in the order it writes them.
struct DayReadouts {
    std::int32_t Day;
    std::int32_t TtureA;
    std::int32_t TtureB1;
    std::int32_t TTureB2;
    std::int32_t TtureC;
    std::int32_t TtureD;
    std::int32_t PwrNow;
    std::int32_t AvgPwr;
    std::int32_t ResL1;
    std::int32_t ResL2;
};

// Calls f(Readout, std::int32_t) for each number with the readout that shows
// it, in that order.
template <typename F>
void ForEachReadout(const DayReadouts& r, F&& f)
{
    f(Readout::Day, r.Day);
    f(Readout::TtureA, r.TtureA);
    f(Readout::TtureB1, r.TtureB1);
    f(Readout::TTureB2, r.TTureB2);
    f(Readout::TtureC, r.TtureC);
    f(Readout::TtureD, r.TtureD);
    f(Readout::PwrNow, r.PwrNow);
    f(Readout::AvgPwr, r.AvgPwr);
    f(Readout::ResL1, r.ResL1);
    f(Readout::ResL2, r.ResL2);
}

// Reads each bar's position with from.Position(ScrollBar), in the order of
// ScrollBar.
template <typename Bars>
BarPositions ReadPositions(const Bars& from)
{
    return {from.Position(ScrollBar::Pump1), from.Position(ScrollBar::Pump2), from.Position(ScrollBar::Rods)};
}

// Writes each number's readout text with to.SetCaption(Readout, text): the
// way a display that shows captions one by one takes a day's readouts.
template <typename Captions>
void WriteCaptions(const DayReadouts& readouts, Captions& to)
{
    ForEachReadout(readouts, [&to](Readout label, std::int32_t value) { to.SetCaption(label, ReadoutText(value)); });
}

}  // namespace plant
