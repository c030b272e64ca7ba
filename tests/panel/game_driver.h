#pragma once

#include <memory>

#include <QApplication>
#include <QTest>

#include "KRN05u1.h"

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

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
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
