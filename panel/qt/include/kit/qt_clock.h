// SPDX-License-Identifier: MIT
// The day timer's clock over a QTimer.
#pragma once

#include <QObject>
#include <QTimer>

#include "run/day_timer.h"

// The day timer's clock on the desktop: a QTimer whose every firing is
// passed on as Fired.
class QtClock : public QObject, public run::Clock {
    Q_OBJECT

public:
    QtClock();

    void Start(int interval) override;
    void Stop() override;

    // For the tests, which compare waits and timer ids.
    const QTimer& Timer() const { return timer_; }

signals:
    void Fired();

private:
    QTimer timer_;
};
