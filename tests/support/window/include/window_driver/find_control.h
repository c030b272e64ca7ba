// SPDX-License-Identifier: MIT
// A control of the game window found by its name, as Qt finds it.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace driver {

// The control of that object name, which is its name in the board and menu
// tables; stops the test when the window has none of that kind.
template <typename Control = QWidget>
Control* Find(const QObject& window, const char* name)
{
    Control* const control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

}  // namespace driver
