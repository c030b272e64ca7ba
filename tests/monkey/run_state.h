// SPDX-License-Identifier: MIT
// The rules of the run state.
#pragma once

#include <string>

namespace monkey {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// Where the enlarged About text and the wreck notice cover the board.
inline constexpr Box AboutPlace{16, 36, 490, 365};
inline constexpr Box NoticePlace{24, 272, 473, 129};

// Everything the run state follows from: the day timer, single-step mode,
// which notices are on screen and the reserves.
struct RunState {
    bool timerOn = false;
    int interval = 800;
    bool singleStepping = false;
    int runInterval = 800;
    bool aboutMemo = false;
    bool aboutOk = false;
    Box aboutPlace = AboutPlace;
    bool noticeMemo = false;
    bool noticeOk = false;
    Box noticePlace = NoticePlace;
    int reserve1 = 200;
    int reserve2 = 200;
    // The timer came on, by a command or again after a day's message box, and
    // no day has ended since. The window cannot show this; the player knows it.
    bool dayDue = false;

    bool operator==(const RunState&) const = default;
};

enum class RunStateName { About, Running, Paused, Stepping, Wrecked };

const char* NameOf(RunStateName state);

// Empty when the game can reach this combination, else the rule it breaks.
std::string RunStateFault(const RunState& s);

// The state the screen shows. Only meaningful when RunStateFault is empty.
RunStateName Classify(const RunState& s);

}  // namespace monkey
