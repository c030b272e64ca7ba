// SPDX-License-Identifier: MIT
// The dotted mark around a control that has the keyboard focus.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The dotted rectangle that shows which control has the keyboard, the same
// on the scroll bars, the memos and the OK buttons.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& ink);
