// SPDX-License-Identifier: MIT
// The board's colours and fonts.
#include "kit/board_palette.h"

#include <memory>

#include <QStyle>
#include <QStyleFactory>

QPalette BoardPalette()
{
    const QColor face(0xf0, 0xf0, 0xf0);
    const QColor text(0x00, 0x00, 0x00);
    const QColor white(0xff, 0xff, 0xff);
    const QColor grey(0x6d, 0x6d, 0x6d);
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, face},
        {QPalette::WindowText, text},
        {QPalette::Base, white},
        {QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7)},
        {QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1)},
        {QPalette::ToolTipText, text},
        {QPalette::PlaceholderText, grey},
        {QPalette::Text, text},
        {QPalette::Button, face},
        {QPalette::ButtonText, text},
        {QPalette::BrightText, white},
        {QPalette::Light, white},
        {QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3)},
        {QPalette::Mid, QColor(0xc8, 0xc8, 0xc8)},
        {QPalette::Dark, QColor(0xa0, 0xa0, 0xa0)},
        {QPalette::Shadow, QColor(0x69, 0x69, 0x69)},
        {QPalette::Highlight, QColor(0x00, 0x78, 0xd7)},
        {QPalette::HighlightedText, white},
        {QPalette::Link, QColor(0x00, 0x66, 0xcc)},
        {QPalette::LinkVisited, QColor(0x80, 0x00, 0x80)},
    };
    // Every role in every group is set, so nothing falls through to the
    // desktop's palette.
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [role, colour] : roles)
            palette.setColor(group, role, colour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

bool IsQtsOwnPalette(const QPalette& palette)
{
    // Where the desktop gives none, Qt gives the application, under every
    // style, the palette its Fusion style makes up, so the whole palette
    // is compared with that. Qt makes it dark when the desktop asks for a
    // dark look (GTK's dark theme), and then the dark is the desktop's.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion && palette == fusion->standardPalette() &&
           palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness();
}

QColor EdgeShade(const QPalette& palette)
{
    return ToColour(run::ShownOn(ToRgb(palette.color(QPalette::Dark)),
                                 {ToRgb(palette.color(QPalette::Window)), ToRgb(palette.color(QPalette::Button)),
                                  ToRgb(palette.color(QPalette::Midlight))},
                                 ToRgb(palette.color(QPalette::WindowText))));
}

run::Rgb ToRgb(const QColor& colour)
{
    const QRgb rgb = colour.rgb();
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

QColor ToColour(run::Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }
