// SPDX-License-Identifier: MIT
// The texts of the About and wreck memos.
#pragma once

// The texts of the two memos.

// The About memo: twenty lines, paragraphs split by empty lines, each short
// enough for the enlarged memo without wrapping.
inline constexpr char AboutText[] =
    "Kelvara - run a small power plant\n"
    "\n"
    "The bars: the control rods on the left by the reactor;\n"
    "pump 1 and pump 2 at the top, their speeds beside them.\n"
    "Up is more. Tab goes from bar to bar; the arrow keys\n"
    "step 1 and Page Up and Page Down 5.\n"
    "\n"
    "The limits: reactor 800, heat exchanger 500, power 2000,\n"
    "cooling tower 200 (its label reads 300). A day over a\n"
    "limit shows a red warning and drains 10 units of reserve\n"
    "liquid from each loop the station sits in. Dry: wrecked.\n"
    "\n"
    "To shut down, pull the rods down and keep both pumps\n"
    "running until every temperature is below 100; then stop.\n"
    "\n"
    "Alt and a menu item's underlined letter choose it. After\n"
    "Single Step, New, then About and OK, the days run a\n"
    "millisecond apart until Resume. Press OK to start the days.\n"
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
