// SPDX-License-Identifier: MIT
// The day: heat moved along both loops, each station's limit checked, the readouts worked out.
#include <exception>

#include "plant/check_danger.h"
#include "plant/int32.h"
#include "plant/plant.h"
#include "plant/readouts.h"
#include "plant/to_byte.h"

namespace plant {

using int32::Add;
using int32::Div;
using int32::Mul;
using int32::Sub;

std::uint8_t Plant::RodAverage(std::uint8_t v)
{
    state.RodSum = state.RodSum - state.RodHist[state.RodIdx] + v;
    const std::uint8_t mean = ToByte(state.RodSum / 4);
    state.RodHist[state.RodIdx] = v;
    state.RodIdx = state.RodIdx == 3 ? 0 : state.RodIdx + 1;
    return mean;
}

DayResult Plant::Day(Settings settings)
{
    DayResult result;
    try {
        RunDay(settings, result);
    } catch (const std::exception&) {
        result.error = std::current_exception();
    }
    return result;
}

void Plant::RunDay(Settings settings, DayResult& result)
{
    PlantState& s = state;
    s.DayNo = Add(s.DayNo, 1);
    const std::int32_t P1 = settings.pump1;
    const std::int32_t P2 = settings.pump2;
    const std::int32_t rodsMean = RodAverage(ToByte(settings.rods));
    DayWarnings warnings{};

    // Reactor: the rods heat it, pump 1 mixes in the heat exchanger's loop 1 side.
    s.TempA = Add(s.TempA, 5 * rodsMean);
    s.TempA = Div(Add(Mul(s.TempA, 110), Mul(s.TempB1, P1)), P1 + 110);
    CheckDanger(Warning::TxtWrnA, s.TempA, ReactorLimit, warnings);
    if (s.TempA > 100 || P1 > 0)
        s.WasRunning = true;

    const std::int32_t Flow = P1 + P2;
    if (Flow > 0) {
        const std::int32_t Mix = Div(Add(Mul(s.TempA, P1), Mul(s.TempD, P2)), Flow);
        std::int32_t Eff = 100 - Flow / 8;
        // A small temperature difference makes a poor exchanger; the cuts add up.
        const std::int32_t diff = Sub(s.TempA, s.TempD);
        for (const std::int32_t below : {50, 30, 15})
            if (diff < below)
                Eff = Eff * 80 / 100;
        s.TempB1 = Sub(s.TempA, Div(Mul(Sub(s.TempA, Mix), Eff), 100));
        s.TempB2 = Add(Div(Mul(Sub(Mix, s.TempD), Eff), 100), s.TempD);
    }
    CheckDanger(Warning::TxtWrnB, s.TempB1, HeatExchangerLimit, warnings);

    // Turbine: pump 2 brings loop 2's heat, the turbine turns the excess into power.
    s.TempC = Div(Add(Mul(110 - P2, s.TempC), Mul(s.TempB2, P2)), 110);
    const std::int32_t Extract = Div(Mul(Sub(s.TempC, 15), 60), 100);
    s.TempC = Sub(s.TempC, Extract);
    s.CurPower = Mul(Extract, 10);
    CheckDanger(Warning::TxtWrnC, s.CurPower, PowerLimit, warnings);
    s.PowerSum = Add(s.PowerSum, s.CurPower);

    s.TempD = Sub(s.TempC, Div(Mul(Sub(s.TempC, 15), 25), 100));
    CheckDanger(Warning::TxtWrnD, s.TempD, CoolingTowerLimit, warnings);
    result.warnings = warnings;
    result.wrecked = Wrecked();

    if (s.DayNo == 0) {
        // The average divides by the day number: on day 0 the readouts
        // before it are written, and the division below stops the day.
        result.readouts = ReadoutsOf(s, 0);
        result.stoppedAtAverage = true;
    }
    result.readouts = ReadoutsOf(s, Div(s.PowerSum, s.DayNo));

    if (s.WasRunning && P1 == 0 && P2 == 0 && s.TempA < 100 && s.TempB1 < 100 && s.TempB2 < 100 && s.TempC < 100 &&
        s.TempD < 100) {
        // Once per run of the plant: it comes again only after a restart.
        s.WasRunning = false;
        result.shutDown = true;
    }
    if (s.DayNo % 150 == 0)
        result.milestone = s.DayNo;
}

}  // namespace plant
