// SPDX-License-Identifier: MIT
// A panel with a bevelled edge.
#include "kit/bevel_panel.h"

#include <QAccessible>
#include <QPainter>

#include "kit/board_palette.h"

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void BevelPanel::SetCaption(const QString& caption)
{
    QAccessibleTextUpdateEvent event(this, 0, caption_, caption);
    caption_ = caption;
    QAccessible::updateAccessibility(&event);
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    const QPalette& colours = palette();
    const QColor shadow = EdgeShade(colours);
    // A high-contrast desktop's light shade is the face itself: with no
    // light edge to show it by, the box is outlined all round.
    const QColor light = colours.color(QPalette::Light);
    const bool lit = run::Luminance(ToRgb(light)) > run::Luminance(ToRgb(colours.color(QPalette::Window)));
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    QPainter painter(this);
    painter.setPen(lit ? light : shadow);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(shadow);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    if (caption_.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
