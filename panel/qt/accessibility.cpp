// SPDX-License-Identifier: MIT
// What a screen reader is told about the board and the menu.
#include "kit/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>

#include "kit/accessible_controls.h"
#include "kit/declarations.h"

namespace accessibility {

namespace {

void Send(QWidget* widget, QAccessible::Event type)
{
    QAccessibleEvent event(widget, type);
    QAccessible::updateAccessibility(&event);
}

// Qt's Linux bridge passes no alert on, but a notification that turns up is
// read out, so a notice sends both.
void Announce(QWidget* notice, bool shownByQt)
{
    if (!shownByQt)
        Send(notice, QAccessible::ObjectShow);
    Send(notice, QAccessible::Alert);
}

}  // namespace

void InstallInterfaces() { QAccessible::installFactory(BoardControlInterface); }

void Describe(QWidget* widget, const QString& name, const QString& description)
{
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

void Labels(QWidget* label, std::initializer_list<QWidget*> labelled)
{
    for (QWidget* target : labelled) {
        Relate(label, target, QAccessible::Labelled);
        Relate(target, label, QAccessible::Label);
    }
}

void ShowsSetting(QWidget* readout, QWidget* bar)
{
    Relate(readout, bar, QAccessible::Controller);
    Relate(bar, readout, QAccessible::Controlled);
}

void SetNoticeVisible(QWidget* notice, bool visible)
{
    const bool appears = visible && notice->isHidden();
    notice->setVisible(visible);
    if (appears)
        Announce(notice, notice->isVisible());
}

void ShowNotice(QWidget* notice)
{
    const bool hidden = notice->isHidden();
    notice->show();
    Announce(notice, hidden && notice->isVisible());
}

void ReturnFocusAfterCommands(QMenuBar* menu)
{
    // Queued, so that it follows the menu bar's own focus events.
    QObject::connect(
        menu, &QMenuBar::triggered, menu,
        [] {
            if (QWidget* focus = QApplication::focusWidget())
                Send(focus, QAccessible::Focus);
        },
        Qt::QueuedConnection);
}

void AnnounceOnceShown(QWidget* window, QWidget* notice)
{
    class FirstActivation : public QObject {
    public:
        FirstActivation(QWidget* window, QWidget* notice) : QObject(window), notice_(notice) {}

        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::WindowActivate)
                return false;
            // After the focus that the activation gives the window.
            QTimer::singleShot(0, notice_, [notice = notice_] {
                if (notice->isVisible())
                    Announce(notice, false);
            });
            parent()->removeEventFilter(this);
            deleteLater();
            return false;
        }

    private:
        QWidget* notice_;
    };
    window->installEventFilter(new FirstActivation(window, notice));
}

}  // namespace accessibility
