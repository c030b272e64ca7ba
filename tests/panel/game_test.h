// SPDX-License-Identifier: MIT
// The base of the window tests.
#pragma once

#include <memory>

#include <QObject>
#include <QTest>

#include "window_driver/find_control.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"

// Each test opens the game as the program does, and ends with no message box
// that it did not look at and clear.
class GameTest : public QObject {
    Q_OBJECT

protected:
    // The window's control of that name.
    template <typename Control = QWidget>
    Control* Find(const char* name) const
    {
        return driver::Find<Control>(*form, name);
    }

    std::unique_ptr<TKRN05f1> form;
    std::unique_ptr<MessageCatcher> catcher;

private slots:
    void init()
    {
        form = driver::StartGame();
        catcher = std::make_unique<MessageCatcher>(&form->DayClock());
    }

    void cleanup()
    {
        QVERIFY2(catcher->messages.isEmpty(), qPrintable(catcher->Texts().join('|')));
        catcher.reset();
        form.reset();
    }
};
