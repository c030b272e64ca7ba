// SPDX-License-Identifier: MIT
// The day timer over a front end's clock.
#pragma once

namespace run {

// A front end's repeating timer: Qt's on the desktop, the browser's on the
// page, a hand-stepped one in tests. Each firing is forwarded to
// RunControl::Timer1Timer.
class Clock {
public:
    virtual ~Clock() = default;

    // Fires every interval milliseconds from now on, whatever wait was under way.
    virtual void Start(int interval) = 0;
    virtual void Stop() = 0;
};

// The day timer, Timer1. Switching it on while it runs, or setting the
// interval it already has, changes nothing; a new interval set while it runs
// starts a fresh wait at once. While it is held (a message box is up) the
// clock stands still whatever Enabled says, and the release starts a fresh
// wait if it is on.
class DayTimer {
public:
    // Created on, as the form's timer is.
    DayTimer(Clock& clock, int interval);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    bool Held() const { return held_; }
    void Hold();
    void Release();

private:
    Clock& clock_;
    int interval_;
    bool enabled_ = true;
    bool held_ = false;
};

}  // namespace run
