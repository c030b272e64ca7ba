// SPDX-License-Identifier: MIT
// Tooltips that name a readout or a bar and its setting, in the screen reader's words.
#pragma once

#include <QScrollBar>

// What a control is, shown when the pointer rests on it, in the words a
// screen reader hears: a readout's name, and a bar's name with its setting
// ("Control rods: 40"). A tip is drawn over the board and changes nothing
// on it.
void TipName(QWidget* readout);
void TipSetting(QScrollBar* bar);
