// SPDX-License-Identifier: MIT
// The rules of the run state.
#include "run_state.h"

namespace monkey {

const char* NameOf(RunStateName state)
{
    switch (state) {
    case RunStateName::About: return "About";
    case RunStateName::Running: return "Running";
    case RunStateName::Paused: return "Paused";
    case RunStateName::Stepping: return "Stepping";
    case RunStateName::Wrecked: return "Wrecked";
    }
    return "?";
}

std::string RunStateFault(const RunState& s)
{
    // Only Resume (800) and Single Step (1) set the interval; the layout's is 800.
    if (s.interval != 800 && s.interval != 1)
        return "the timer interval is neither 800 nor 1";
    // Only NewGame writes the interval that Resume restores.
    if (s.runInterval != 800)
        return "the interval Resume restores is not 800";
    // Single Step sets the mode together with interval 1; Resume, which sets
    // 800, and NewGame clear the mode.
    if (s.singleStepping && s.interval != 1)
        return "single-step mode at an interval other than 1";
    // The About command shows the text and its OK button, the OK hides both.
    if (s.aboutMemo != s.aboutOk)
        return "the About text and its OK button are not shown together";
    // The About text stays enlarged over the board from start-up on.
    if (s.aboutMemo && s.aboutPlace != AboutPlace)
        return "the About text is shown but does not cover the board";
    // A wreck shows the notice and its OK button, the OK hides both.
    if (s.noticeMemo != s.noticeOk)
        return "the wreck notice and its OK button are not shown together";
    if (s.noticeMemo && s.noticePlace != NoticePlace)
        return "the wreck notice is shown away from the lower board";
    // Reserves start at 200 and drain in steps of 10, never below 0.
    for (const int reserve : {s.reserve1, s.reserve2})
        if (reserve < 0 || reserve > 200 || reserve % 10 != 0)
            return "a reserve is not a multiple of 10 from 0 to 200";
    const bool emptyReserve = s.reserve1 == 0 || s.reserve2 == 0;
    // Only a day empties a reserve, and that day shows the notice; only the
    // notice's OK hides it, and it refills both reserves. (New refills them
    // too but leaves the notice up, so a notice over full reserves is fine.)
    if (emptyReserve && !s.noticeMemo)
        return "a reserve is empty but the wreck notice is not shown";
    // In single-step mode the timer runs only from the command until its day
    // has run; a day that shows a message turns it back on for one more day.
    if (s.singleStepping && s.timerOn && !s.dayDue)
        return "single-step mode with the timer on after the day has run";
    // A wrecked plant stops the timer on every day it runs; a command that
    // starts the timer (Resume, Single Step, an OK) gets exactly one day.
    if (emptyReserve && s.timerOn && !s.dayDue)
        return "a reserve is empty and the timer runs on after the day has run";
    // Otherwise the combination is one of the five states: Running at 800,
    // or at 1 after single steps and then New, About OK or the wreck OK;
    // Paused at either interval; About with the timer on after Resume, the
    // wreck OK or Single Step behind it; a wreck with the About text over it.
    return {};
}

RunStateName Classify(const RunState& s)
{
    // The notice was created after the About text and lies above it.
    if (s.noticeMemo)
        return RunStateName::Wrecked;
    if (s.aboutMemo)
        return RunStateName::About;
    if (s.singleStepping)
        return RunStateName::Stepping;
    return s.timerOn ? RunStateName::Running : RunStateName::Paused;
}

}  // namespace monkey
