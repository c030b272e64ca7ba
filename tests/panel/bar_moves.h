// SPDX-License-Identifier: MIT
// The keys pressed on each scroll bar and the settings they leave.
#pragma once

#include <QList>
#include <QString>
#include <QTest>

#include "plant/controls.h"

// Keys a player presses on each scroll bar, and the setting they leave it at
// from rest: the rows of every test of what the bars answer.
namespace bar_moves {

inline void AddRows()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("setting");
    const struct {
        const char* name;
        QList<int> keys;
        int setting;
    } moves[] = {
        {"at rest", {}, 0},
        {"arrow up steps 1", {Qt::Key_Up}, 1},
        {"page up steps 5", {Qt::Key_PageUp}, 5},
        {"arrow down steps back", {Qt::Key_PageUp, Qt::Key_Down}, 4},
        {"arrow right steps 1", {Qt::Key_Right}, 1},
        {"arrow left steps back", {Qt::Key_PageUp, Qt::Key_Left}, 4},
        {"home is full speed", {Qt::Key_Home}, 100},
        {"end is rest", {Qt::Key_Home, Qt::Key_End}, 0},
        {"nothing below rest", {Qt::Key_Down, Qt::Key_PageDown}, 0},
        {"nothing above full", {Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp}, 100},
    };
    for (const char* bar : {"Pump1", "Rods", "Pump2"})
        for (const auto& move : moves)
            QTest::addRow("%s: %s", bar, move.name) << bar << move.keys << move.setting;
}

inline plant::ScrollBar Named(const QString& bar)
{
    return bar == "Pump1" ? plant::ScrollBar::Pump1 : bar == "Pump2" ? plant::ScrollBar::Pump2 : plant::ScrollBar::Rods;
}

}  // namespace bar_moves
