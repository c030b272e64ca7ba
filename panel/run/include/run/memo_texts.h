// SPDX-License-Identifier: MIT
// The texts of the About and wreck memos.
#pragma once

// The texts of the two memos.

// The About memo: twenty lines, paragraphs split by empty lines, each short
// enough for the enlarged memo without wrapping.
inline constexpr char AboutText[] =
    "Kelvara - run a small power plant\n"
    "\n"
    "The rods (left bar) heat the reactor: push up for more.\n"
    "Pump 1 carries the heat to the heat exchanger, pump 2\n"
    "on through the turbine, which makes power, to the tower.\n"
    "A bar pushed up raises its setting from 0 to 100.\n"
    "\n"
    "The limits: reactor 800, heat exchanger 500, power\n"
    "2000, cooling tower 200. A day over a limit shows a red\n"
    "warning and drains 10 units of reserve liquid from each\n"
    "loop the station sits in. When one runs dry: wrecked.\n"
    "\n"
    "To shut down safely, pull the rods down and keep both\n"
    "pumps running until every temperature is below 100;\n"
    "then stop both pumps.\n"
    "\n"
    "The menu pauses, resumes or steps one day at a time.\n"
    "Press OK to start the days.\n"
    "\n"
    "Free to use, copy, change and share; no warranty.";

// The wreck notice.
inline constexpr char WreckText[] =
    "Oh Dear....\n"
    "\n"
    "You seem to have wrecked the power plant.\n"
    "\n"
    "I hope you didn't blow it up!!!!\n"
    "\n"
    "When you click OK, a new game will begin.";
