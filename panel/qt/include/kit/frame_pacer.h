// SPDX-License-Identifier: MIT
// Repaints held to one a screen frame.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Holds a window's repaints to one a frame of its screen. With the day timer
// at 1 ms a day takes about a millisecond, and painting the board after
// every one would cost more than the day itself, though a screen shows at
// most one in sixteen of those paints. Whatever changes in between is in the
// next frame; at the usual pace of a day every 0.8 s each paint goes
// through at once.
class FramePacer : public QObject {
public:
    // Owned by the window.
    explicit FramePacer(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();

    QWidget* window_;
    QElapsedTimer sinceLastPaint_;
    QTimer due_;
    bool passing_ = false;
};
