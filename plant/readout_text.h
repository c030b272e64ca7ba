#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plant {

// The readout text of a number: plain decimal, a minus sign when negative,
// no leading zeros or spaces. Made in place, as ten of them go out every day.
class ReadoutText {
public:
    explicit ReadoutText(std::int32_t value)
        : size_(static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, value).ptr - text_))
    {
    }

    operator std::string_view() const { return {text_, size_}; }

private:
    char text_[11];  // "-2147483648"
    std::size_t size_;
};

}  // namespace plant
