// SPDX-License-Identifier: MIT
// What the board declares about its controls for a screen reader.
#include "kit/declarations.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace accessibility {

namespace {

// Widget declarations sit in one shared table: Relate and MakeNotice write through DeclarationsOf,
// which makes the entry on first use, while IsNotice and DeclaredRelations only look up and add
// nothing for an undeclared widget.
struct Related {
    // Turns null if the other widget is destroyed first; DeclaredRelations then skips the entry.
    QPointer<QWidget> other;
    QAccessible::Relation relation;  // what `other` is to the widget
};

struct Declared {
    QList<Related> relations;
    bool notice = false;
};

QHash<const QObject*, Declared>& Declarations()
{
    static QHash<const QObject*, Declared> declarations;
    return declarations;
}

Declared& DeclarationsOf(QWidget* widget)
{
    auto& all = Declarations();
    // Connected only when the entry is first made, so once per widget. Without the removal, a
    // later widget at the same address would inherit these declarations.
    if (!all.contains(widget))
        QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Declarations().remove(gone); });
    return all[widget];
}

}  // namespace

void Relate(QWidget* widget, QWidget* other, QAccessible::Relation relation)
{
    DeclarationsOf(widget).relations.append({other, relation});
}

void MakeNotice(QWidget* notice) { DeclarationsOf(notice).notice = true; }

bool IsNotice(const QWidget* widget)
{
    const auto found = Declarations().constFind(widget);
    return found != Declarations().cend() && found->notice;
}

// `match` is a mask: a relation is returned if it shares a bit with it, so Label | Controller
// finds both kinds.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> DeclaredRelations(const QWidget* widget,
                                                                             QAccessible::Relation match)
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    for (const Related& related : Declarations().value(widget).relations)
        if (related.other && (related.relation & match))
            found.append({QAccessible::queryAccessibleInterface(related.other), related.relation});
    return found;
}

}  // namespace accessibility
