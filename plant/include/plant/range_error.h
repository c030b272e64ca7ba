#pragma once

#include <cstdint>
#include <stdexcept>

namespace plant {

class RangeError : public std::range_error {
public:
    RangeError() : std::range_error("Range check error") {}
};

// A conversion to an unsigned byte that refuses any value it cannot hold.
inline std::uint8_t ToByte(std::int32_t value)
{
    if (value < 0 || value > 255)
        throw RangeError();
    return static_cast<std::uint8_t>(value);
}

}  // namespace plant
