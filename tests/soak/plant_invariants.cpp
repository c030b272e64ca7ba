// SPDX-License-Identifier: MIT
// The game's rules, checked after a day.
#include "plant_invariants.h"

#include <cstddef>
#include <string>

using plant::Readout;
using plant::Warning;

namespace {

// Compares the caption with the readout text of the value digit by digit,
// from the last; millions of days of checks then allocate nothing and fill
// no buffer.
bool Shows(const HeadlessPanel& display, Readout label, std::int32_t value)
{
    const std::string& caption = display.Caption(label);
    // Negating in unsigned arithmetic keeps the lowest int32 defined: -2147483648 gives the
    // magnitude 2147483648, which a signed negation could not hold.
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    std::size_t i = caption.size();
    // The digit test comes before the loop condition, so a value of 0 still demands one '0'. For
    // 20 the caption "20" matches '0', then '2', and leaves i at 0; a caption that runs out of
    // characters fails.
    do {
        if (i == 0 || caption[--i] != static_cast<char>('0' + magnitude % 10))
            return false;
        magnitude /= 10;
    } while (magnitude != 0);
    // What is left over may only be the sign: -5 against "-5" stops at i == 1 on the '-', while 15
    // against "015" also stops at 1 and fails for its leading zero.
    return value < 0 ? i == 1 && caption[0] == '-' : i == 0;
}

// The upper limit matters because a byte also holds the whole tens 210 to 250.
bool WholeTensUpTo200(std::uint8_t reserve) { return reserve % 10 == 0 && reserve <= 200; }

}  // namespace

const char* Describe(Rule rule)
{
    // There is no default case, so a compiler that checks enum switches can point out a rule
    // without a text. The return after the switch serves values outside the enum.
    switch (rule) {
    case Rule::None: return "every rule holds";
    case Rule::RodSumIsSumOfRodHist: return "RodSum equals the sum of RodHist";
    case Rule::RodIdxIsZeroToThree: return "RodIdx is 0 to 3";
    case Rule::DayNoIsAtLeastOne: return "DayNo is at least 1";
    case Rule::ReserveIsWholeTensUpTo200: return "each reserve is a multiple of 10 from 0 to 200";
    case Rule::ReserveOnlyFalls: return "a reserve only falls between new games";
    case Rule::ReactorWarningShowsExactlyOver800: return "TxtWrnA shows exactly when TempA > 800";
    case Rule::HeatExchangerWarningShowsExactlyOver500: return "TxtWrnB shows exactly when TempB1 > 500";
    case Rule::PowerWarningShowsExactlyOver2000: return "TxtWrnC shows exactly when CurPower > 2000";
    case Rule::CoolingTowerWarningShowsExactlyOver200: return "TxtWrnD shows exactly when TempD > 200";
    case Rule::WreckNoticeShowsExactlyWhenAReserveIsEmpty: return "the wreck notice shows exactly when a reserve is 0";
    case Rule::ReadoutShowsItsValue: return "each readout shows the decimal text of its value";
    case Rule::NoErrorIsShown: return "no day ends in an error box";
    case Rule::TimerIsOffWhileAMessageIsUp: return "Timer1 is off while a message box is up";
    case Rule::TimerStopsExactlyForAStepOrAWreck:
        return "after the day Timer1 is off exactly for a single step or a wreck, unless a message box "
               "turned it back on";
    }
    return "an unknown rule";
}

// The checks run in a fixed order and the first broken rule wins, so a day that breaks two rules
// is reported under the earlier one.
Rule BrokenRule(const plant::PlantState& s, const HeadlessPanel& display, const DaySeen& seen, const DayStart& before)
{
    if (s.RodSum != s.RodHist[0] + s.RodHist[1] + s.RodHist[2] + s.RodHist[3])
        return Rule::RodSumIsSumOfRodHist;
    if (s.RodIdx > 3)
        return Rule::RodIdxIsZeroToThree;
    // Also keeps the average below from dividing by zero or by a negative number.
    if (s.DayNo < 1)
        return Rule::DayNoIsAtLeastOne;
    // This looks at the values alone, so a reserve of 210 is caught even if it was 210 before the
    // day as well.
    if (!WholeTensUpTo200(s.Reserve1) || !WholeTensUpTo200(s.Reserve2))
        return Rule::ReserveIsWholeTensUpTo200;
    // An unchanged reserve passes. Soak takes before after PrepareDay and ahead of RunDay, so only
    // a rise during the day's run counts.
    if (s.Reserve1 > before.reserve1 || s.Reserve2 > before.reserve2)
        return Rule::ReserveOnlyFalls;

    // Comparing the two booleans catches both faults: a warning shown at 800 and one hidden at
    // 801. The next three checks work the same way.
    if (display.WarningVisible(Warning::TxtWrnA) != (s.TempA > 800))
        return Rule::ReactorWarningShowsExactlyOver800;
    if (display.WarningVisible(Warning::TxtWrnB) != (s.TempB1 > 500))
        return Rule::HeatExchangerWarningShowsExactlyOver500;
    if (display.WarningVisible(Warning::TxtWrnC) != (s.CurPower > 2000))
        return Rule::PowerWarningShowsExactlyOver2000;
    if (display.WarningVisible(Warning::TxtWrnD) != (s.TempD > 200))
        return Rule::CoolingTowerWarningShowsExactlyOver200;

    // An empty reserve decides both the wreck notice here and the state the timer must be in
    // below.
    const bool wrecked = s.Reserve1 == 0 || s.Reserve2 == 0;
    if (display.wreckNoticeVisible != wrecked)
        return Rule::WreckNoticeShowsExactlyWhenAReserveIsEmpty;

    // The average is an integer division, which truncates toward zero: a PowerSum of -17 on day 6
    // must read "-2". Reserves are shown in tens, so 180 must read "18".
    if (!Shows(display, Readout::Day, s.DayNo) || !Shows(display, Readout::TtureA, s.TempA) ||
        !Shows(display, Readout::TtureB1, s.TempB1) || !Shows(display, Readout::TTureB2, s.TempB2) ||
        !Shows(display, Readout::TtureC, s.TempC) || !Shows(display, Readout::TtureD, s.TempD) ||
        !Shows(display, Readout::PwrNow, s.CurPower) || !Shows(display, Readout::AvgPwr, s.PowerSum / s.DayNo) ||
        !Shows(display, Readout::ResL1, s.Reserve1 / 10) || !Shows(display, Readout::ResL2, s.Reserve2 / 10))
        return Rule::ReadoutShowsItsValue;

    // The whole list is searched for errors first, so an error box that came while the clock ran
    // is named as an error.
    for (const DayMessage& message : seen.messages)
        if (message.kind == run::MessageKind::Error)
            return Rule::NoErrorIsShown;
    for (const DayMessage& message : seen.messages)
        if (message.clockRunning)
            return Rule::TimerIsOffWhileAMessageIsUp;
    // Any message box means the timer must end up on, even after a single step or a wreck. Without
    // a box, either of those two must leave it off.
    const bool timerOn = !seen.messages.empty() || !(seen.singleStepping || wrecked);
    if (seen.timerOn != timerOn)
        return Rule::TimerStopsExactlyForAStepOrAWreck;
    return Rule::None;
}
