// SPDX-License-Identifier: MIT
// What the board declares about its controls for a screen reader.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

class QWidget;

// What the board declares about its controls for a screen reader, kept apart
// from the accessible interfaces, which read it, because Qt makes those while
// the controls are still being built.
namespace accessibility {

// `other` is `relation` to `widget`.
void Relate(QWidget* widget, QWidget* other, QAccessible::Relation relation);

// The relations declared for `widget`, each as the other end and what that
// end is to `widget`.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> DeclaredRelations(const QWidget* widget,
                                                                             QAccessible::Relation match);

// A control that comes and goes and is announced each time it appears: its
// name and description are read out, so the description says what to do.
void MakeNotice(QWidget* notice);
bool IsNotice(const QWidget* widget);

}  // namespace accessibility
