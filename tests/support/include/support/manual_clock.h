// SPDX-License-Identifier: MIT
// A clock stepped by hand.
#pragma once

#include <cstdint>
#include <functional>

#include "run/day_timer.h"

// A clock stepped by hand: time passes only in Advance, which fires it at each
// whole interval since its last start, as a repeating timer would.
class ManualClock : public run::Clock {
public:
    void Start(int interval) override
    {
        running_ = true;
        interval_ = interval;
        lastStart_ = now_;
        ++starts_;
    }

    void Stop() override { running_ = false; }

    // Lets the time pass, firing at each due moment while the clock runs.
    void Advance(std::int64_t ms, const std::function<void()>& fired)
    {
        const std::int64_t end = now_ + ms;
        while (running_ && NextFiring() <= end) {
            now_ = NextFiring();
            firedAt_ = now_;
            fired();
        }
        // A box opened by a firing may have let time pass already.
        if (now_ < end)
            now_ = end;
    }

    bool Running() const { return running_; }
    int Interval() const { return interval_; }
    // Each start is a fresh wait.
    int Starts() const { return starts_; }
    std::int64_t Now() const { return now_; }
    std::int64_t NextFiring() const
    {
        const std::int64_t from = firedAt_ > lastStart_ ? firedAt_ : lastStart_;
        return from + (interval_ > 0 ? interval_ : 1);
    }

private:
    bool running_ = false;
    int interval_ = 0;
    int starts_ = 0;
    std::int64_t now_ = 0;
    std::int64_t lastStart_ = 0;
    std::int64_t firedAt_ = -1;
};
