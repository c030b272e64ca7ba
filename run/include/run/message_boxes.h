// SPDX-License-Identifier: MIT
// The message boxes, shown one at a time with the day timer held.
#pragma once

#include <deque>
#include <string>

#include "run/day_timer.h"
#include "run/front_end.h"

namespace run {

// The boxes a handler shows, one at a time, in the order they came. The day
// timer is held from the first box until the last has closed, so no day runs
// behind a box. A front end may close each box before ShowMessage returns (a
// modal box) or later (a box on a page); either way the boxes and the timer
// go the same way.
class MessageBoxes {
public:
    MessageBoxes(FrontEnd& panel, DayTimer& timer) : panel_(panel), timer_(timer) {}

    void Add(std::string text, MessageKind kind);

    // Shows the next box unless one is up already.
    void ShowPending();

    // The player closed the box that is up.
    void Closed();

    bool Up() const { return up_; }

private:
    void ShowNext();

    struct Box {
        std::string text;
        MessageKind kind;
    };

    FrontEnd& panel_;
    DayTimer& timer_;
    std::deque<Box> pending_;
    bool up_ = false;
    bool showing_ = false;
};

}  // namespace run
