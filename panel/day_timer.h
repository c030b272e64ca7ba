#pragma once

#include <QObject>
#include <QTimer>

// The day timer. Switching it on while it runs, or setting the interval it
// already has, changes nothing; a new interval set while it runs starts a
// fresh wait at once. (A bare QTimer::start restarts a running timer, which
// would push the next day back on every command.)
class DayTimer : public QObject {
    Q_OBJECT

public:
    DayTimer(int interval, QObject* parent);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int interval);

signals:
    void OnTimer();

private:
    QTimer timer_;
};
