// SPDX-License-Identifier: MIT
// The OK buttons' check mark.
#include "kit/check_mark_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include "kit/board_palette.h"

namespace {

// Draws a check mark as vector strokes, sized to the rectangle asked for. Both the direct route
// and the pixmap route end in paint, which reads the application palette afresh each time, so the
// engine keeps no state.
class CheckMarkEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Drawn on a 16-unit square: a short stroke down, a long one up.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moved before scaling, so the offset stays in the painter's own units; a 32 by 32 rect
        // then doubles everything, the 2.6 pen becoming 5.2 wide.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        QPainterPath mark;
        mark.moveTo(2.5, 8.5);
        mark.lineTo(6.5, 12.5);
        mark.lineTo(13.5, 3.5);
        // Green, lightened on a dark button as the board's coloured texts are.
        const QPalette& colours = QGuiApplication::palette();
        const run::Ink green = run::InkOn({0x00, 0x80, 0x00}, ToRgb(colours.color(QPalette::Button)),
                                          ToRgb(colours.color(QPalette::ButtonText)));
        const QColor ink =
            mode == QIcon::Disabled ? colours.color(QPalette::Disabled, QPalette::ButtonText) : ToColour(green.fill);
        painter->setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(mark);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new QPixmap starts with undefined contents, which would show around the strokes.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // With no members to copy, a fresh engine is an equal one; the caller owns it.
    QIconEngine* clone() const override { return new CheckMarkEngine; }
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon CheckMarkIcon() { return QIcon(new CheckMarkEngine); }
