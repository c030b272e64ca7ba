// SPDX-License-Identifier: MIT
// The menu table: each command's name, caption and handler.
#pragma once

#include <cstddef>
#include <iterator>

#include "run/run_control.h"

// The menu bar's commands, left to right. The window builds its menu from
// this table and the page's menu is written from it at build time; a
// caption's access key follows its '&'.
namespace run::menu {

struct Command {
    const char* name;
    const char* caption;
    void (RunControl::*handler)();
};

inline constexpr Command Commands[] = {
    {"Quit1", "&Quit", &RunControl::Quit1Click},
    {"mNew", "&New", &RunControl::mNewClick},
    {"Pause1", "&Pause", &RunControl::Pause1Click},
    {"Resume", "&Resume", &RunControl::ResumeClick},
    {"SingleStep1", "&Single Step", &RunControl::SingleStep1Click},
    {"mAbout", "&About", &RunControl::mAboutClick},
};

inline constexpr std::size_t CommandCount = std::size(Commands);

// Runs the command at that place in the table, as a front end that numbers
// its items asks; false, and nothing done, for a number the table does not
// have.
inline bool Choose(RunControl& run, int item)
{
    if (item < 0 || static_cast<std::size_t>(item) >= CommandCount)
        return false;
    (run.*Commands[item].handler)();
    return true;
}

}  // namespace run::menu
