// SPDX-License-Identifier: MIT
// The desktop palettes the window is looked at under: light, dark and high contrast.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <vector>

#include "panel/qt/board_palette.h"

namespace schemes {

inline QPalette Scheme(const QColor& face, const QColor& text, const QColor& base, const QColor& light,
                       const QColor& dark)
{
    QPalette palette(text, face, light, dark, dark, text, text, base, face);
    palette.setColor(QPalette::Midlight, face.lighter(115));
    palette.setColor(QPalette::Mid, dark);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

struct Named {
    QString name;
    QPalette palette;
    // Whether every edge of a box must show, not only its shadow: a
    // high-contrast desktop has no bevel's light edge to show it by.
    bool allEdges;
};

// The board's own colours; a dark desktop as GTK's dark theme gives it; white
// on black with every shade white; and black on white whose light shades are
// the face itself, as high-contrast themes give them.
inline std::vector<Named> All()
{
    QPalette white = Scheme(Qt::white, Qt::black, Qt::white, Qt::white, Qt::black);
    white.setColor(QPalette::Midlight, Qt::white);
    white.setColor(QPalette::Highlight, Qt::black);
    return {
        {QStringLiteral("light"), BoardPalette(), false},
        {QStringLiteral("dark"),
         Scheme(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24), QColor(0x4b, 0x4b, 0x4b),
                QColor(0x19, 0x19, 0x19)),
         false},
        {QStringLiteral("high contrast"), Scheme(Qt::black, Qt::white, Qt::black, Qt::white, Qt::white), true},
        {QStringLiteral("high contrast white"), white, true},
    };
}

}  // namespace schemes
