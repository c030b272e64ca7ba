// SPDX-License-Identifier: MIT
// The wreck: the notice shown and the days stopped once a reserve is empty.
#include "plant/plant.h"

namespace plant {

void Plant::CheckWrecked()
{
    if (state.Reserve1 == 0 || state.Reserve2 == 0) {
        display_.ShowWreckNotice(WreckNoticePlace);
        display_.SetTimer1Enabled(false);
    }
}

}  // namespace plant
