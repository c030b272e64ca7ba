// SPDX-License-Identifier: MIT
// A memo: read-only text in a box.
#include "kit/memo.h"

#include <QPainter>

#include "kit/focus_mark.h"

namespace {

// Draws fixed text inside a framed box filled with the palette's Base colour. The margin leaves
// room for the focus mark: the mark runs 1 pixel inside the contents and the text starts at 3, so
// one pixel stays free between them.
constexpr int Margin = 3;

}  // namespace

Memo::Memo(const QString& text, QWidget* parent) : QFrame(parent), text_(text)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

QRect Memo::TextRect() const { return contentsRect().adjusted(Margin, Margin, -Margin, -Margin); }

void Memo::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignTop, text_);
    if (hasFocus())
        DrawFocusMark(painter, contentsRect().adjusted(1, 1, -1, -1), palette().color(QPalette::Text));
}
