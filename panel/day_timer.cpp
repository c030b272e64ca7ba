/*
 * Relays each timeout of one QTimer as OnTimer, signal to signal. Both setters compare with the
 * timer's own state first, so no separate flag can drift from it.
 */
#include "day_timer.h"

DayTimer::DayTimer(int interval, QObject* parent) : QObject(parent)
{
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &DayTimer::OnTimer);
}

void DayTimer::SetEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void DayTimer::SetInterval(int interval)
{
    if (interval == timer_.interval())
        return;
    // QTimer restarts a running timer on a new interval.
    timer_.setInterval(interval);
}
