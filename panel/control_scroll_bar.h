#pragma once

#include <QScrollBar>

// A vertical control setting: value 0 (thumb at the top) to 100, which the
// game reads as 100 minus the value. Unlike Qt's own scroll bars it takes the
// keyboard focus: arrow keys move it by 1, page keys by 5.
class ControlScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ControlScrollBar(QWidget* parent);
};
