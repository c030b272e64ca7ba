// SPDX-License-Identifier: MIT
// The accessible interfaces of the board's own control classes.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace accessibility {

// The accessible interface of a board control of one of the game's own
// classes (readout and caption labels, setting bars, memos, panels), or
// null for any other object. Installed as a Qt accessibility factory.
QAccessibleInterface* BoardControlInterface(const QString& className, QObject* object);

}  // namespace accessibility
