// SPDX-License-Identifier: MIT
// A random player of the window.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "observed.h"
#include "panel/KRN05u1.h"

namespace monkey {

// One thing the player did and what the game is to make of it.
struct Move {
    std::string text;
    // The game's possible answers right after the input. Empty when time
    // passed instead: the days that ran are checked one by one as they end.
    std::vector<Observed> answers;
    // Resume or Single Step: the timer runs at least until the next day.
    bool startsTimer = false;
    // Quit or the window's close button.
    bool closesWindow = false;
    // The player starts the program again.
    bool freshWindow = false;
    // The player waited: days, if any, came from the real timer.
    bool waited = false;
    // What the player found wrong on the way, such as an exception out of a
    // day it let pass, or an OK button it could not reach.
    std::string fault;
};

// What the player is after for a while; it decides which inputs come often.
enum class Intent { Wander, Overheat, ShutDown, Step, Fast };

// A player who presses keys, clicks, drags and waits at random, leaning
// towards whatever the current intent needs: wrecks, shut-downs, single
// steps, or days at interval 1.
class WindowPlayer {
public:
    // A player who rests the pointer waits for tips, which takes the better
    // part of a second each time: worth it on a real X server, where each tip
    // is a window of its own.
    WindowPlayer(std::uint32_t rngStart, bool rests) : rng_(rngStart), rests_(rests) {}

    Move Act(TKRN05f1& form, const Observed& before);

private:
    enum Kind {
        MenuKey,
        MenuClick,
        BarKey,
        Wheel,
        Drag,
        BarClick,
        OkClick,
        BoardClick,
        Tab,
        Enter,
        DaysPass,
        RealTime,
        DayJump,
        FreshWindow,
        CloseButton,
        Rest,
        KindCount
    };

    void ChooseIntent();
    Kind ChooseKind();
    int Uniform(int low, int high);
    bool Chance(double p);

    Move UseMenu(TKRN05f1& form, const Observed& before, bool byKey);
    Move KeyOnBar(TKRN05f1& form, const Observed& before);
    Move WheelOnBar(TKRN05f1& form, const Observed& before);
    Move DragThumb(TKRN05f1& form, const Observed& before);
    Move ClickOnBar(TKRN05f1& form, const Observed& before);
    Move ClickOk(TKRN05f1& form, const Observed& before);
    Move ClickOnBoard(TKRN05f1& form, const Observed& before);
    Move PassDays(TKRN05f1& form);
    Move Wait();
    Move RestOn(TKRN05f1& form);
    Move JumpToNearMilestone(TKRN05f1& form, const Observed& before);

    // The bar to move and where the intent wants it; -1 for anywhere.
    std::pair<plant::ScrollBar, int> Target(TKRN05f1& form);

    std::mt19937 rng_;
    Intent intent_ = Intent::Wander;
    int intentLeft_ = 0;
    bool rests_;
};

}  // namespace monkey
