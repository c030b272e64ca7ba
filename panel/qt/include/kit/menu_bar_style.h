// SPDX-License-Identifier: MIT
// The menu bar's highlight: the item under the pointer or the keyboard, in a shade that shows on the bar.
#pragma once

#include <QMenuBar>

// Marks the item the pointer rests on or the keyboard has reached as the
// desktop's style marks a pressed one, in the desktop's highlight where it
// shows on the bar, else in that highlight shaded until it does.
void HighlightMenuItems(QMenuBar* menuBar);
