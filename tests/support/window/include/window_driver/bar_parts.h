// SPDX-License-Identifier: MIT
// Where a scroll bar's style draws its arrows, track and thumb, for the window tests.
#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// The bar as its style sees it when it paints or hit-tests it.
inline QStyleOptionSlider BarOption(const QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return option;
}

// One part of the bar, in the bar's own coordinates.
inline QRect BarPart(const QScrollBar* bar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = BarOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
