// SPDX-License-Identifier: MIT
// The caption unscrambler: a stored text and its mask back to the caption.
#include "caption/kb73swp.h"

#include <cstdint>
#include <vector>

#include "plant/int32.h"
#include "plant/range_error.h"
#include "plant/to_byte.h"

namespace {

std::int32_t Code(char c) { return static_cast<unsigned char>(c); }

}  // namespace

std::string Unscramble(const std::string& Mask, const std::string& Scrambled)
{
    using plant::ToByte;
    const std::size_t tooLong = 256;
    if (Mask.size() >= tooLong || Scrambled.size() >= tooLong)
        throw plant::RangeError();
    const std::int32_t m = static_cast<std::int32_t>(Mask.size());
    const std::int32_t n = static_cast<std::int32_t>(Scrambled.size());

    // Each pass runs over the whole text before the next begins, so a
    // failure of an earlier pass comes first.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i)
        buf[i] = ToByte(Code(Scrambled[i - 1]) - 32);
    // The first position's i mod m divides by an empty mask's length, so a
    // bad text character found above wins over the division.
    if (m == 0 && n > 0)
        throw plant::int32::DivisionByZero();
    for (std::int32_t i = 1; i <= n; ++i) {
        // The mask starts at its second character and wraps at i = m, 2m, ...
        const std::uint8_t k = ToByte(Code(Mask[i % m]) - 32);
        buf[i] = ToByte(buf[i] + 95 - k);
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        if (buf[i] > 94)
            buf[i] = ToByte(buf[i] - 95);
        buf[i] = ToByte(buf[i] + 32);
    }
    std::string result;
    for (std::int32_t i = 1; i <= n; ++i)
        result += static_cast<char>(buf[i]);
    for (const char c : result)
        if (Code(c) > 126 || Code(c) < 32)
            return UnscrambleErrorText;
    return result;
}
