// SPDX-License-Identifier: MIT
// A driver of the game window by keys and menus.
#pragma once

#include <memory>

#include <QApplication>
#include <QTest>

#include "panel/KRN05u1.h"

// Drives the game as a player would: keys go to whatever holds the focus,
// menu items are chosen by their access keys.
namespace driver {

// The window as the program opens it: shown and active.
inline std::unique_ptr<TKRN05f1> StartGame()
{
    auto form = std::make_unique<TKRN05f1>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the game window never became active");
    return form;
}

// Waits first for the keyboard to come back to the window, as it does a
// moment after a message box closes.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        qFatal("no widget holds the keyboard focus");
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline void PressTimes(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        Press(key);
}

// Alt and the underlined letter of a menu item.
inline void Choose(Qt::Key accessKey) { Press(accessKey, Qt::AltModifier); }

inline void FocusOn(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != widget)
        qFatal("could not focus %s", qPrintable(widget->objectName()));
}

}  // namespace driver
