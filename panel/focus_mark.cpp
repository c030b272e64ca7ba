/*
 * Draws a dotted one-pixel frame inside a rectangle and leaves the painter's state as it found it.
 */
#include "focus_mark.h"

#include <QPen>

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen dots(ink, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel more than the size given: a 10 by 10 rectangle is drawn as
    // 9 by 9.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
