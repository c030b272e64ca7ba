// SPDX-License-Identifier: MIT
// The game's rules, checked after a day.
#pragma once

#include <cstdint>

#include <vector>

#include "plant/plant_state.h"
#include "random_player.h"
#include "support/headless_panel.h"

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
    NoErrorIsShown,
    TimerIsOffWhileAMessageIsUp,
    TimerStopsExactlyForAStepOrAWreck,
};

const char* Describe(Rule rule);

// The reserves as the day found them.
struct DayStart {
    std::uint8_t reserve1;
    std::uint8_t reserve2;
};

// What the front end saw of the day: the timer afterwards and the day's boxes.
struct DaySeen {
    bool timerOn;
    bool singleStepping;
    std::vector<DayMessage> messages;
};

// The first rule the day just run broke, or Rule::None. Allocates nothing.
Rule BrokenRule(const plant::PlantState& s, const HeadlessPanel& display, const DaySeen& seen, const DayStart& before);
