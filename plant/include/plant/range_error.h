// SPDX-License-Identifier: MIT
// The error a failed range check raises.
#pragma once

#include <stdexcept>

namespace plant {

class RangeError : public std::range_error {
public:
    RangeError() : std::range_error("Range check error") {}
};

}  // namespace plant
