// SPDX-License-Identifier: MIT
// The vertical scroll bar that sets a pump or the rods.
#pragma once

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

// A vertical control setting: value 0 (thumb at the top) to 100, which the
// game reads as 100 minus the value. Unlike Qt's own scroll bars it takes the
// keyboard focus: arrow keys move it by 1, page keys by 5. It is drawn flat,
// with a square thumb of the bar's width whatever the page step, its edges in
// a shade that shows on the face and the track, the part the left button
// holds filled with that shade; it shows a focus mark on the thumb while it
// has the keyboard, and has no context menu.
class ControlScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ControlScrollBar(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The part under the left button since it went down: Qt keeps its own
    // to itself.
    QStyle::SubControl held_ = QStyle::SC_None;
};
