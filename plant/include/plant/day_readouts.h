// SPDX-License-Identifier: MIT
// A day's readouts as numbers, each named, in the order the day writes them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "controls.h"

namespace plant {

// One readout's number. It has no default, so a day's readouts written with
// one left out do not compile.
struct Number {
    constexpr Number(std::int32_t v) : value(v) {}
    std::int32_t value;
};

// The numbers of the ten readouts a day writes, in the order it writes them.
// Written with designated initialisers, a readout left out or out of its
// place stops the build.
struct DayReadouts {
    Number Day;
    Number TtureA;
    Number TtureB1;
    Number TTureB2;
    Number TtureC;
    Number TtureD;
    Number PwrNow;
    Number AvgPwr;
    Number ResL1;
    Number ResL2;
};

// How many readouts a day writes. They come first among the readouts, in
// the order of DayReadouts.
inline constexpr std::size_t DayReadoutCount = sizeof(DayReadouts) / sizeof(Number);
static_assert(DayReadoutCount <= ReadoutCount);

// Calls f(Readout, std::int32_t) for each number with the readout that shows
// it, in that order.
template <typename F>
void ForEachReadout(const DayReadouts& r, F&& f)
{
    f(Readout::Day, r.Day.value);
    f(Readout::TtureA, r.TtureA.value);
    f(Readout::TtureB1, r.TtureB1.value);
    f(Readout::TTureB2, r.TTureB2.value);
    f(Readout::TtureC, r.TtureC.value);
    f(Readout::TtureD, r.TtureD.value);
    f(Readout::PwrNow, r.PwrNow.value);
    f(Readout::AvgPwr, r.AvgPwr.value);
    f(Readout::ResL1, r.ResL1.value);
    f(Readout::ResL2, r.ResL2.value);
}

}  // namespace plant
