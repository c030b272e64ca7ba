#pragma once

#include <algorithm>
#include <array>

#include "display_outputs.h"

namespace plant {

// The three bars' positions for a display without real scroll bars. They
// start at rest, thumb at the bottom, as the window lays them out.
class ScrollBarPositions {
public:
    int Position(ScrollBar bar) const { return positions_[Index(bar)]; }
    const BarPositions& Positions() const { return positions_; }

    // Kept within 0 to 100, as a scroll bar keeps to its range. Setting a
    // position different from the current one is that bar's change event,
    // and only then is the answer true.
    bool Set(ScrollBar bar, int position)
    {
        position = std::clamp(position, 0, 100);
        if (positions_[Index(bar)] == position)
            return false;
        positions_[Index(bar)] = position;
        return true;
    }

private:
    BarPositions positions_{100, 100, 100};
};

}  // namespace plant
