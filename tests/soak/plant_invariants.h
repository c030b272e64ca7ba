#pragma once

#include <cstdint>

#include "headless_display.h"
#include "plant_state.h"

// What must hold after every day, whatever the player did.
enum class Rule {
    None,
    RodSumIsSumOfRodHist,
    RodIdxIsZeroToThree,
    DayNoIsAtLeastOne,
    ReserveIsWholeTensUpTo200,
    ReserveOnlyFalls,
    ReactorWarningShowsExactlyOver800,
    HeatExchangerWarningShowsExactlyOver500,
    PowerWarningShowsExactlyOver2000,
    CoolingTowerWarningShowsExactlyOver200,
    WreckNoticeShowsExactlyWhenAReserveIsEmpty,
    ReadoutShowsItsValue,
    TimerIsOffWhileAMessageIsUp,
    TimerStopsExactlyForAStepOrAWreck,
};

const char* Describe(Rule rule);

// The reserves as the day found them.
struct DayStart {
    std::uint8_t reserve1;
    std::uint8_t reserve2;
};

// The first rule the day just run broke, or Rule::None. The display's
// message list must hold only that day's boxes. Allocates nothing.
Rule BrokenRule(const plant::PlantState& s, const HeadlessDisplay& display, const DayStart& before);
