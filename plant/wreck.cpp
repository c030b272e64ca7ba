#include "plant.h"

namespace plant {

std::uint8_t SubToZero(std::uint8_t a, std::uint8_t b) { return a < b ? 0 : static_cast<std::uint8_t>(a - b); }

void Plant::CheckWrecked()
{
    if (state.Reserve1 == 0 || state.Reserve2 == 0) {
        display_.ShowWreckNotice(WreckNoticePlace);
        display_.SetTimer1Enabled(false);
    }
}

}  // namespace plant
