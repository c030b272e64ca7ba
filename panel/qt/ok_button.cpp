// SPDX-License-Identifier: MIT
// The default OK button, which takes Enter.
#include "ok_button.h"

#include <QPainter>

#include "check_mark_icon.h"
#include "focus_mark.h"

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
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusMark(painter, rect().adjusted(4, 4, -4, -4), palette().color(QPalette::ButtonText));
}

bool IsDefaultButtonKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const auto held = event.modifiers() & ~Qt::KeypadModifier;
    return enter && held == Qt::NoModifier;
}
