// SPDX-License-Identifier: MIT
// The readouts: their names, a day's numbers for them in the order the day
// writes them, and where on the plant each number is read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plant_state.h"

namespace plant {

// The board's readouts. Those a day writes come first, in the order of
// DayReadouts; the pumps' speeds, which a move of their bar writes, after
// them. Count is no readout but how many come before it.
enum class Readout {
    Day,
    TtureA,
    TtureB1,
    TTureB2,
    TtureC,
    TtureD,
    PwrNow,
    AvgPwr,
    ResL1,
    ResL2,
    P1V,
    P2V,
    Count,
};

inline constexpr std::size_t ReadoutCount = static_cast<std::size_t>(Readout::Count);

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

// A day's readouts as the plant stands at its end, with the average power
// the day worked out.
inline DayReadouts ReadoutsOf(const PlantState& s, std::int32_t average)
{
    return {.Day = s.DayNo,
            .TtureA = s.TempA,
            .TtureB1 = s.TempB1,
            .TTureB2 = s.TempB2,
            .TtureC = s.TempC,
            .TtureD = s.TempD,
            .PwrNow = s.CurPower,
            .AvgPwr = average,
            .ResL1 = s.Reserve1 / 10,
            .ResL2 = s.Reserve2 / 10};
}

}  // namespace plant
