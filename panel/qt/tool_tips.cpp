// SPDX-License-Identifier: MIT
// Tooltips that name a readout or a bar and its setting, in the screen reader's words, placed clear of the readouts.
#include "kit/tool_tips.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QToolTip>

namespace {

// Space between a tip and its control.
constexpr int Gap = 4;

QRect GlobalRect(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

QWidget* ShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

// Shows the control's tip where Qt would, then moves it, now that its size
// is known, to the first place beside the control that covers nothing kept
// clear; Qt itself puts a tip under the pointer, over whatever is there.
class TipPlace : public QObject {
public:
    TipPlace(QWidget* control, const QList<const QWidget*>& keepClear) : QObject(control), keepClear_(keepClear)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        QToolTip::showText(control->mapToGlobal(control->rect().center()), control->toolTip(), control);
        if (QWidget* tip = ShownTip())
            tip->move(Place(*control, tip->size()));
        return true;
    }

private:
    QPoint Place(const QWidget& control, QSize size) const
    {
        const QRect by = GlobalRect(control);
        const QRect screen = control.screen()->availableGeometry();
        const QPoint places[] = {
            {by.left(), by.bottom() + 1 + Gap},
            {by.left(), by.top() - Gap - size.height()},
            {by.right() + 1 + Gap, by.top()},
            {by.left() - Gap - size.width(), by.top()},
            {by.right() + 1 - size.width(), by.bottom() + 1 + Gap},
            {by.right() + 1 - size.width(), by.top() - Gap - size.height()},
        };
        for (const QPoint& place : places) {
            const QRect tip(place, size);
            const bool clear = std::none_of(keepClear_.begin(), keepClear_.end(), [&](const QWidget* kept) {
                return kept->isVisible() && GlobalRect(*kept).intersects(tip);
            });
            if (clear && screen.contains(tip))
                return place;
        }
        return places[0];
    }

    QList<const QWidget*> keepClear_;
};

}  // namespace

void TipName(QWidget* readout, const QList<const QWidget*>& keepClear)
{
    readout->setToolTip(readout->accessibleName());
    new TipPlace(readout, keepClear);
}

void TipSetting(QScrollBar* bar, const QList<const QWidget*>& keepClear)
{
    const auto tip = [bar] {
        // The thumb at the top means the most.
        const int setting = bar->minimum() + bar->maximum() - bar->value();
        bar->setToolTip(QStringLiteral("%1: %2").arg(bar->accessibleName()).arg(setting));
    };
    tip();
    QObject::connect(bar, &QScrollBar::valueChanged, bar, tip);
    new TipPlace(bar, keepClear);
}
