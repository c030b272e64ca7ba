// SPDX-License-Identifier: MIT
// The plant's 32-bit arithmetic, wrapping as it always has.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

// The plant's integers wrap around at 32 bits in two's complement, as the
// plant has always behaved; doing it through unsigned arithmetic keeps the
// wrap defined in C++.
namespace plant::int32 {

inline std::int32_t Add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t Mul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

class DivisionByZero : public std::runtime_error {
public:
    DivisionByZero() : std::runtime_error("Division by zero") {}
};

// Truncates toward zero. The one quotient that leaves 32 bits, the most
// negative number divided by -1, wraps back to itself.
inline std::int32_t Div(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw DivisionByZero();
    if (b == -1)
        return Sub(0, a);
    return a / b;
}

}  // namespace plant::int32
