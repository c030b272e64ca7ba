// SPDX-License-Identifier: MIT
// The dotted mark around a control that has the keyboard focus.
#include "kit/focus_mark.h"

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& ink)
{
    // Every other pixel of the outline, laid one by one so that the dots
    // keep their spacing at any scale factor, which a dashed pen does not.
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(x, rect.top(), 1, 1, ink);
        painter.fillRect(x, rect.bottom(), 1, 1, ink);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(rect.left(), y, 1, 1, ink);
        painter.fillRect(rect.right(), y, 1, 1, ink);
    }
}
