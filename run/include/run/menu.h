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

// The handler is a plain function: g++ 12's bounds sanitizer miscompiles
// the look-up of a member function pointer in a table like this one (each
// item ran the first's command).
struct Command {
    const char* name;
    const char* caption;
    void (*handler)(RunControl& run);
};

inline constexpr Command Commands[] = {
    {"Quit1", "&Quit", [](RunControl& run) { run.Quit1Click(); }},
    {"mNew", "&New", [](RunControl& run) { run.mNewClick(); }},
    {"Pause1", "&Pause", [](RunControl& run) { run.Pause1Click(); }},
    {"Resume", "&Resume", [](RunControl& run) { run.ResumeClick(); }},
    {"SingleStep1", "&Single Step", [](RunControl& run) { run.SingleStep1Click(); }},
    {"mAbout", "&About", [](RunControl& run) { run.mAboutClick(); }},
};

inline constexpr std::size_t CommandCount = std::size(Commands);

// Runs the command at that place in the table, as a front end that numbers
// its items asks; false, and nothing done, for a number the table does not
// have.
inline bool Choose(RunControl& run, int item)
{
    if (item < 0 || static_cast<std::size_t>(item) >= CommandCount)
        return false;
    Commands[item].handler(run);
    return true;
}

}  // namespace run::menu
