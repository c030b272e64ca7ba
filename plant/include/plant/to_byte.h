// SPDX-License-Identifier: MIT
// The checked conversion to a byte.
#pragma once

#include <cstdint>

#include "range_error.h"

namespace plant {

// A conversion to an unsigned byte that refuses any value it cannot hold.
inline std::uint8_t ToByte(std::int32_t value)
{
    if (value < 0 || value > 255)
        throw RangeError();
    return static_cast<std::uint8_t>(value);
}

}  // namespace plant
