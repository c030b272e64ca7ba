// SPDX-License-Identifier: MIT
// The three bars' positions, as the run control holds them.
#pragma once

#include <algorithm>
#include <array>

#include "plant/controls.h"

namespace run {

// The three bars' positions. They start at rest, thumb at the bottom, as the
// window lays them out.
class ScrollBarPositions {
public:
    int Position(plant::ScrollBar bar) const { return positions_[plant::Index(bar)]; }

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
    // Indexed by ScrollBar.
    std::array<int, plant::ScrollBarCount> positions_{100, 100, 100};
};

}  // namespace run
