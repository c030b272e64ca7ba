// SPDX-License-Identifier: MIT
// The bars' positions for the front ends without real scroll bars.
#pragma once

#include <algorithm>
#include <array>

#include "plant/display_outputs.h"

namespace run {

// The three bars' positions for a display without real scroll bars. They
// start at rest, thumb at the bottom, as the window lays them out.
class ScrollBarPositions {
public:
    int Position(plant::ScrollBar bar) const { return positions_[plant::Index(bar)]; }
    const plant::BarPositions& Positions() const { return positions_; }

    // Kept within 0 to 100, as a scroll bar keeps to its range. Setting a
    // position different from the current one is that bar's change event,
    // and only then is the answer true.
    bool Set(plant::ScrollBar bar, int position)
    {
        position = std::clamp(position, 0, 100);
        if (positions_[plant::Index(bar)] == position)
            return false;
        positions_[plant::Index(bar)] = position;
        return true;
    }

private:
    plant::BarPositions positions_{100, 100, 100};
};

}  // namespace run
