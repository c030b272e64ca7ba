// SPDX-License-Identifier: MIT
// The vertical scroll bar that sets a pump or the rods.
#include "kit/control_scroll_bar.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include "kit/board_palette.h"
#include "kit/focus_mark.h"

namespace {

// The bar's parts: a square arrow button at each end, and between them the
// groove with a square thumb. Mouse handling and painting both go through
// these rectangles, so what the player sees is what a click hits.
class FlatBarStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect whole = bar->rect;
        const int side = whole.width();
        const QRect groove = whole.adjusted(0, side, 0, -side);
        const int travel = std::max(0, groove.height() - side);
        const int thumbTop = groove.top() + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                                    travel, bar->upsideDown);
        switch (part) {
        case SC_ScrollBarSubLine: return {whole.left(), whole.top(), side, side};
        case SC_ScrollBarAddLine: return {whole.left(), whole.bottom() + 1 - side, side, side};
        case SC_ScrollBarGroove: return groove;
        case SC_ScrollBarSlider: return {whole.left(), thumbTop, side, side};
        case SC_ScrollBarSubPage: return {whole.left(), groove.top(), side, thumbTop - groove.top()};
        case SC_ScrollBarAddPage: return {whole.left(), thumbTop + side, side, groove.bottom() + 1 - thumbTop - side};
        default: return {};
        }
    }

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        if (control != CC_ScrollBar)
            return QProxyStyle::hitTestComplexControl(control, option, point, widget);
        for (const SubControl part :
             {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSubPage, SC_ScrollBarAddPage})
            if (subControlRect(control, option, part, widget).contains(point))
                return part;
        return SC_None;
    }
};

// One style for every bar, living as long as the application.
QStyle* BarStyle()
{
    static QStyle* const style = [] {
        auto* flat = new FlatBarStyle;
        flat->setParent(qApp);
        return flat;
    }();
    return style;
}

// A flat box: the face with a one-pixel outline, filled with the outline's
// shade while held.
void DrawBox(QPainter& painter, const QRect& box, const QPalette& palette, const QColor& edge, bool held)
{
    painter.setPen(edge);
    painter.setBrush(held ? edge : palette.color(QPalette::Button));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

// A small solid triangle in the middle of an arrow button, pointing up or down.
void DrawArrow(QPainter& painter, const QRect& box, bool up, const QColor& ink)
{
    const int half = std::max(1, box.width() / 4);
    const QPoint centre = box.center();
    const int tip = up ? centre.y() - half / 2 - 1 : centre.y() + half / 2 + 1;
    const int base = up ? tip + half : tip - half;
    painter.setPen(ink);
    painter.setBrush(ink);
    painter.drawPolygon(
        QPolygon({QPoint(centre.x() - half, base), QPoint(centre.x() + half, base), QPoint(centre.x(), tip)}));
}

}  // namespace

ControlScrollBar::ControlScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setStyle(BarStyle());
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(5);
    setValue(100);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // Qt's stock menu (Scroll here, Top, Bottom ...) is not part of the game.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ControlScrollBar::mousePressEvent(QMouseEvent* event)
{
    QScrollBar::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    held_ = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event->position().toPoint(), this);
    update();
}

void ControlScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    held_ = QStyle::SC_None;
    update();
}

void ControlScrollBar::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl control) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    const auto held = [&](QStyle::SubControl control) { return held_ == control; };
    const QPalette& colours = palette();
    const QColor edge = EdgeShade(colours);
    const QColor ink = colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // On a held box, whichever of the text and the face stands out more:
    // the edge's shade may be the text colour itself.
    const QColor heldInk = ToColour(run::PlainerOn(ToRgb(edge), ToRgb(ink), ToRgb(colours.color(QPalette::Button))));
    QPainter painter(this);
    painter.fillRect(rect(), colours.color(QPalette::Midlight));
    painter.setPen(edge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (const auto control : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage})
        if (held(control))
            painter.fillRect(part(control).adjusted(1, 0, -1, 0), colours.color(QPalette::Mid));
    for (const auto control : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect box = part(control);
        DrawBox(painter, box, colours, edge, held(control));
        DrawArrow(painter, box, control == QStyle::SC_ScrollBarSubLine, held(control) ? heldInk : ink);
    }
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const bool thumbHeld = held(QStyle::SC_ScrollBarSlider);
    DrawBox(painter, thumb, colours, edge, thumbHeld);
    if (hasFocus())
        DrawFocusMark(painter, thumb.adjusted(3, 3, -3, -3), thumbHeld ? heldInk : colours.color(QPalette::ButtonText));
}
