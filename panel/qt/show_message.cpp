// SPDX-License-Identifier: MIT
// The modal message box with one OK button.
#include "kit/show_message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// The window the keyboard goes back to once the box is closed. Right after an
// earlier box no window may be active yet, as its hand-back is still under
// way; then it is the program's visible window.
QWidget* Owner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !qobject_cast<QMessageBox*>(widget))
            return widget;
    return nullptr;
}

}  // namespace

void ShowMessage(const QString& text)
{
    // Without a parent Qt centres the box on the screen, not on the window;
    // the keyboard then goes back to the window that was active, as it
    // would to a box's owner.
    const QPointer<QWidget> owner = Owner();
    QMessageBox box(QMessageBox::NoIcon, MessageTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    if (owner)
        owner->activateWindow();
}
