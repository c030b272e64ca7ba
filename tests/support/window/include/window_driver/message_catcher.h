// SPDX-License-Identifier: MIT
// A catcher of the message boxes a test brings up.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "kit/qt_clock.h"

// Dismisses every message box that comes up while it lives, so that no box
// ever hangs a test, and records what each one showed.
class MessageCatcher {
public:
    struct Shown {
        QString title;
        QString text;
        Qt::TextFormat format;
        int buttons;
        bool clockRunning;       // the day timer's clock, while the box was up
        QPoint offCentre;        // from the centre of the screen
        QAccessible::Role role;  // what a screen reader is told the box is
        QString spokenText;      // and the text it reads from it
    };

    explicit MessageCatcher(const QtClock* clock = nullptr) : clock_(clock)
    {
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Dismiss(); });
        poll_.start();
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Shown& shown : messages)
            texts << shown.text;
        return texts;
    }

    QList<Shown> messages;

private:
    void Dismiss()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QPoint screenCentre = box->screen()->geometry().center();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        messages.append({box->windowTitle(), box->text(), box->textFormat(), static_cast<int>(box->buttons().size()),
                         clock_ && clock_->Timer().isActive(), box->frameGeometry().center() - screenCentre,
                         accessible->role(), accessible->text(QAccessible::Value)});
        box->button(QMessageBox::Ok)->click();
    }

    const QtClock* clock_;
    QTimer poll_;
};
