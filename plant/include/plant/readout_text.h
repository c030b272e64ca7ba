// SPDX-License-Identifier: MIT
// A number as a readout shows it: plain decimal, made in place.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plant {

// The longest readout text, "-2147483648".
inline constexpr std::size_t MaxReadoutText = 11;

// Writes the readout text of a number at `at`, which has room for
// MaxReadoutText bytes, and returns where it ends: plain decimal, a minus
// sign when negative, no leading zeros or spaces.
inline char* WriteReadoutText(char* at, std::int32_t value)
{
    return std::to_chars(at, at + MaxReadoutText, value).ptr;
}

// The readout text of a number, made in place.
class ReadoutText {
public:
    explicit ReadoutText(std::int32_t value) : size_(static_cast<std::size_t>(WriteReadoutText(text_, value) - text_))
    {
    }

    operator std::string_view() const { return {text_, size_}; }

private:
    char text_[MaxReadoutText];
    std::size_t size_;
};

}  // namespace plant
