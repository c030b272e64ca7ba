#include "show_message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

void ShowMessage(const QString& text)
{
    // Without a parent Qt centres the box on the screen, not on the window;
    // the keyboard then goes back to the window that was active, as it
    // would to a box's owner.
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, MessageTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    if (active)
        active->activateWindow();
}
