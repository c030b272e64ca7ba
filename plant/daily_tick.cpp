// SPDX-License-Identifier: MIT
// The daily tick: heat moved along both loops, each station's limit checked, the readouts written.
#include <string>

#include "plant/check_danger.h"
#include "plant/day_readouts.h"
#include "plant/int32.h"
#include "plant/plant.h"
#include "plant/readout_text.h"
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

void Plant::Timer1Timer()
{
    PlantState& s = state;
    s.DayNo = Add(s.DayNo, 1);
    // Read once: the settings hold for the whole day.
    const BarPositions bars = display_.Positions();
    const std::int32_t P1 = Setting(bars, ScrollBar::Pump1);
    const std::int32_t P2 = Setting(bars, ScrollBar::Pump2);
    const std::int32_t rodsMean = RodAverage(ToByte(Setting(bars, ScrollBar::Rods)));
    DayWarnings warnings{};

    // Reactor: the rods heat it, pump 1 mixes in the heat exchanger's loop 1 side.
    s.TempA = Add(s.TempA, 5 * rodsMean);
    s.TempA = Div(Add(Mul(s.TempA, 110), Mul(s.TempB1, P1)), P1 + 110);
    CheckDanger(1, s.TempA, ReactorLimit, warnings);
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
    CheckDanger(2, s.TempB1, HeatExchangerLimit, warnings);

    // Turbine: pump 2 brings loop 2's heat, the turbine turns the excess into power.
    s.TempC = Div(Add(Mul(110 - P2, s.TempC), Mul(s.TempB2, P2)), 110);
    const std::int32_t Extract = Div(Mul(Sub(s.TempC, 15), 60), 100);
    s.TempC = Sub(s.TempC, Extract);
    s.CurPower = Mul(Extract, 10);
    CheckDanger(3, s.CurPower, PowerLimit, warnings);
    s.PowerSum = Add(s.PowerSum, s.CurPower);

    s.TempD = Sub(s.TempC, Div(Mul(Sub(s.TempC, 15), 25), 100));
    CheckDanger(4, s.TempD, CoolingTowerLimit, warnings);
    display_.SetWarnings(warnings);

    if (s.SingleStepping)
        display_.SetTimer1Enabled(false);
    CheckWrecked();
    ShowReadouts();

    if (s.WasRunning && P1 == 0 && P2 == 0 && s.TempA < 100 && s.TempB1 < 100 && s.TempB2 < 100 && s.TempC < 100 &&
        s.TempD < 100) {
        // Once per run of the plant: it comes again only after a restart.
        s.WasRunning = false;
        ShowMessageWithTimerOff("Well done... shut down.");
    }
    if (s.DayNo % 150 == 0)
        ShowMessageWithTimerOff("Well done... still running after " + std::string(ReadoutText(s.DayNo)) +
                                " days. You may want to try to shut down.");
}

// No day may start while the box is up. The timer comes back on whatever
// stopped it before; the next day stops it again.
void Plant::ShowMessageWithTimerOff(const std::string& text)
{
    display_.SetTimer1Enabled(false);
    state.MsgText = text;
    display_.ShowMessage(state.MsgText);
    display_.SetTimer1Enabled(true);
}

namespace {

// The average divides by the day number: on day 0 the readouts before it are
// written one by one, and the day ends there. Kept out of the way of every
// other day.
[[noreturn, gnu::noinline, gnu::cold]] void ShowReadoutsUpToTheAverage(DisplayOutputs& display,
                                                                       const DayReadouts& readouts)
{
    bool beforeTheAverage = true;
    ForEachReadout(readouts, [&](Readout label, std::int32_t value) {
        beforeTheAverage = beforeTheAverage && label != Readout::AvgPwr;
        if (beforeTheAverage)
            display.SetCaption(label, ReadoutText(value));
    });
    throw int32::DivisionByZero();
}

}  // namespace

void Plant::ShowReadouts()
{
    const PlantState& s = state;
    DayReadouts readouts{s.DayNo, s.TempA,    s.TempB1, s.TempB2,        s.TempC,
                         s.TempD, s.CurPower, 0,        s.Reserve1 / 10, s.Reserve2 / 10};
    if (s.DayNo == 0)
        ShowReadoutsUpToTheAverage(display_, readouts);
    readouts.AvgPwr = Div(s.PowerSum, s.DayNo);
    display_.SetReadouts(readouts);
}

}  // namespace plant
