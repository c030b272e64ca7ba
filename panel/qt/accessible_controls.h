#pragma once

#include <QAccessibleInterface>
#include <QList>
#include <QPair>
#include <QString>

class QObject;
class QWidget;

namespace accessibility {

// The accessible interface of a board control of one of the game's own
// classes (readout and caption labels, setting bars, memos, panels), or
// null for any other object. Installed as a Qt accessibility factory.
QAccessibleInterface* BoardControlInterface(const QString& className, QObject* object);

// The relations the board declares for `widget`, each as the other end and
// what that end is to `widget`.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> DeclaredRelations(const QWidget* widget,
                                                                             QAccessible::Relation match);

}  // namespace accessibility
