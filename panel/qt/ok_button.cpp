// SPDX-License-Identifier: MIT
// The default OK button, which takes Enter.
#include "kit/ok_button.h"

#include <QPainter>

#include "kit/board_palette.h"
#include "kit/check_mark_icon.h"
#include "kit/focus_mark.h"

OkButton::OkButton(QWidget* parent) : QPushButton(QStringLiteral("OK"), parent)
{
    setIcon(CheckMarkIcon());
    setIconSize(QSize(16, 16));
    setDefault(true);
}

void OkButton::keyPressEvent(QKeyEvent* event)
{
    if (IsDefaultButtonKey(*event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void OkButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // It stands on a memo: its edge is drawn in a shade that shows there,
    // whatever outline the desktop's style gives a button.
    const QPalette& colours = palette();
    QPainter painter(this);
    painter.setPen(ToColour(run::ShownOn(ToRgb(colours.color(QPalette::Dark)), {ToRgb(colours.color(QPalette::Base))},
                                         ToRgb(colours.color(QPalette::Text)))));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!hasFocus())
        return;
    DrawFocusMark(painter, rect().adjusted(4, 4, -4, -4), palette().color(QPalette::ButtonText));
}

bool IsDefaultButtonKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const auto held = event.modifiers() & ~Qt::KeypadModifier;
    return enter && held == Qt::NoModifier;
}
