/*
 * Starts the bar at value 100, so the setting read from it starts at 0.
 */
#include "control_scroll_bar.h"

ControlScrollBar::ControlScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(5);
    setValue(100);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}
