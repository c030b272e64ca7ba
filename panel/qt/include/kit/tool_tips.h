// SPDX-License-Identifier: MIT
// Tooltips that name a readout or a bar and its setting, in the screen reader's words, placed clear of the readouts.
#pragma once

#include <QList>
#include <QScrollBar>

// What a control is, shown when the pointer rests on it, in the words a
// screen reader hears: a readout's name, and a bar's name with its setting
// ("Control rods: 40"). A tip is drawn over the board and changes nothing
// on it. It stands beside its control, below, above, right or left of it,
// wherever it first covers none of keepClear (the board's readouts and
// limits, the control itself among them) and stays on the screen.
void TipName(QWidget* readout, const QList<const QWidget*>& keepClear);
void TipSetting(QScrollBar* bar, const QList<const QWidget*>& keepClear);
