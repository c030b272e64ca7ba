// SPDX-License-Identifier: MIT
// Repaints held to one a screen frame.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Holds a window's repaints to one a frame of its screen. With the day timer
// at 1 ms some fifteen days pass in a frame, and a screen shows at most one
// of their paints. The benchmark's CPU per day at 1 ms rests on it: 0.29 of
// the bare timer's with it, 0.80 without, against a goal of at most 0.50.
// Whatever changes in between is in the next frame; at the usual pace of a
// day every 0.8 s each paint goes through at once.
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
