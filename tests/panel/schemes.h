// SPDX-License-Identifier: MIT
// The desktop palettes the window is looked at under: light, dark and high contrast.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <vector>

#include "kit/board_palette.h"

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

// qt6ct's "darker" scheme, whose face is darker than its buttons and track.
inline QPalette Darker()
{
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } roles[] = {
        {QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},         {QPalette::Light, 0x979797},
        {QPalette::Midlight, 0x5e5c5b},   {QPalette::Dark, 0x302f2e},           {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},     {QPalette::ButtonText, 0xffffff},
        {QPalette::Base, 0x3d3d3d},       {QPalette::Window, 0x222020},         {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9}};
    QPalette palette;
    for (const auto& [role, colour] : roles)
        palette.setColor(role, QColor(colour));
    return palette;
}

// The board's own colours; a dark desktop as GTK's dark theme gives it, and
// as qt6ct's "darker" does; white on black with every shade white; and black
// on white whose light shades are the face itself, as high-contrast themes
// give them.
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
        {QStringLiteral("darker"), Darker(), false},
        {QStringLiteral("high contrast"), Scheme(Qt::black, Qt::white, Qt::black, Qt::white, Qt::white), true},
        {QStringLiteral("high contrast white"), white, true},
    };
}

}  // namespace schemes
