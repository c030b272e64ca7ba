/*
 * Builds the button and clicks it on a plain Enter or Return; other keys go on to QPushButton.
 */
#include "ok_button.h"

#include "check_mark_icon.h"

OkButton::OkButton(QWidget* parent) : QPushButton(QStringLiteral("OK"), parent)
{
    setIcon(CheckMarkIcon());
    setIconSize(QSize(16, 16));
}

void OkButton::keyPressEvent(QKeyEvent* event)
{
    if (IsDefaultButtonKey(*event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool IsDefaultButtonKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which is masked out so that it counts as
    // unmodified.
    const auto held = event.modifiers() & ~Qt::KeypadModifier;
    return enter && held == Qt::NoModifier;
}
