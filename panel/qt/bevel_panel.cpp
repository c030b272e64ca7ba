// SPDX-License-Identifier: MIT
// A panel with a bevelled edge.
#include "bevel_panel.h"

#include <QAccessible>
#include <QPainter>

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

void BevelPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
