// SPDX-License-Identifier: MIT
// What the game is to show after each kind of player input.
#pragma once

#include <vector>

#include "observed.h"

namespace monkey {

enum class Command { Quit, New, Pause, Resume, SingleStep, About };
enum class Ok { About, Notice };

// What the game is to show right after each kind of player input, before any
// day runs, given what it showed before. Where the game may answer in more
// than one way, every answer is listed.
Observed AfterCommand(Command command, Observed o);
Observed AfterOk(Ok button, Observed o);
std::vector<Observed> AfterEnter(const Observed& o);
// Arrow, page and Home/End keys, the wheel and the bar's own buttons.
Observed AfterBarMove(plant::ScrollBar bar, int by, Observed o);
// Dragging the thumb by some pixels, not none, moves it the mouse's way (or
// leaves it at its end); far enough, to the end.
std::vector<Observed> AfterDrag(plant::ScrollBar bar, int pixels, const Observed& o);

}  // namespace monkey
