// SPDX-License-Identifier: MIT
// The day timer's clock over a QTimer.
#include "kit/qt_clock.h"

// Precise, so that a day comes at its interval and not up to 5% off it.
QtClock::QtClock()
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtClock::Fired);
}

// QTimer::start restarts a running timer, which is what a fresh wait means.
void QtClock::Start(int interval) { timer_.start(interval); }

void QtClock::Stop() { timer_.stop(); }
