#include "show_message.h"

#include <QMessageBox>

void ShowMessage(const QString& text)
{
    // Without a parent Qt centres the box on the screen, not on the window.
    QMessageBox box(QMessageBox::NoIcon, MessageTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
