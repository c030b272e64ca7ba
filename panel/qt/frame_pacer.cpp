// SPDX-License-Identifier: MIT
// Repaints held to one a screen frame.
#include "kit/frame_pacer.h"

#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

FramePacer::FramePacer(QWidget* window) : QObject(window), window_(window)
{
    due_.setSingleShot(true);
    due_.setTimerType(Qt::PreciseTimer);
    connect(&due_, &QTimer::timeout, this, &FramePacer::Paint);
    window->installEventFilter(this);
}

// Qt gathers every change to the window into one UpdateRequest to it, and
// sends no other until that one is handled; the paint it stands for then
// comes from Paint.
bool FramePacer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || passing_)
        return false;
    // A screen that gives no rate of its own is taken to show 60 frames a second.
    const QScreen* screen = window_->screen();
    const double rate = screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    const double frameNs = 1e9 / rate;
    const double waitedNs = sinceLastPaint_.isValid() ? static_cast<double>(sinceLastPaint_.nsecsElapsed()) : frameNs;
    if (waitedNs >= frameNs) {
        sinceLastPaint_.start();
        return false;
    }
    if (!due_.isActive())
        due_.start(static_cast<int>(std::ceil((frameNs - waitedNs) / 1e6)));
    return true;
}

void FramePacer::Paint()
{
    sinceLastPaint_.start();
    passing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    passing_ = false;
}
