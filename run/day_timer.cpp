// SPDX-License-Identifier: MIT
// The day timer over a front end's clock.
#include "run/day_timer.h"

namespace run {

DayTimer::DayTimer(Clock& clock, int interval) : clock_(clock), interval_(interval) { clock_.Start(interval_); }

void DayTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // While held only the flag changes; Release reads it to decide whether the clock runs again.
    if (held_)
        return;
    if (enabled_)
        clock_.Start(interval_);
    else
        clock_.Stop();
}

void DayTimer::SetInterval(int interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    // When off or held, the new interval just waits in interval_ for the next Start.
    if (enabled_ && !held_)
        clock_.Start(interval_);
}

void DayTimer::Hold()
{
    // Holds do not nest: one Release ends them, however many calls came before.
    if (held_)
        return;
    held_ = true;
    if (enabled_)
        clock_.Stop();
}

void DayTimer::Release()
{
    if (!held_)
        return;
    held_ = false;
    if (enabled_)
        clock_.Start(interval_);
}

}  // namespace run
