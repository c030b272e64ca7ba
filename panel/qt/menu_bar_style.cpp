// SPDX-License-Identifier: MIT
// The menu bar's highlight: the item under the pointer or the keyboard, in a shade that shows on the bar.
#include "kit/menu_bar_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "kit/board_palette.h"

namespace {

class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !(item->state & State_Selected))
            return QProxyStyle::drawControl(element, option, painter, widget);
        // Some styles mark an item only while it is pressed.
        QStyleOptionMenuItem marked = *item;
        marked.state |= State_Sunken;
        QPalette& colours = marked.palette;
        const run::Rgb face = ToRgb(colours.color(QPalette::Window));
        const run::Rgb given = ToRgb(colours.color(QPalette::Highlight));
        const run::Rgb highlight = run::ShownOn(given, {face}, ToRgb(colours.color(QPalette::WindowText)));
        if (highlight != given) {
            colours.setColor(QPalette::Highlight, ToColour(highlight));
            colours.setColor(
                QPalette::HighlightedText,
                ToColour(run::PlainerOn(highlight, ToRgb(colours.color(QPalette::HighlightedText)), face)));
        }
        QProxyStyle::drawControl(element, &marked, painter, widget);
    }
};

}  // namespace

void HighlightMenuItems(QMenuBar* menuBar)
{
    // One style for every menu bar, living as long as the application.
    static QStyle* const style = [] {
        auto* marking = new MenuBarStyle;
        marking->setParent(qApp);
        return marking;
    }();
    menuBar->setStyle(style);
}
