// SPDX-License-Identifier: MIT
// A user's word quoted in an error message: cut short and safe for a terminal.
#include "run/quote.h"

namespace run {

std::string Quote(std::string_view word)
{
    constexpr std::size_t Most = 32;
    std::string text = "'";
    for (const char c : word.substr(0, Most)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            text += "\\x";
            text += "0123456789abcdef"[byte >> 4];
            text += "0123456789abcdef"[byte & 15];
        }
    }
    if (word.size() > Most)
        text += "...";
    return text + "'";
}

}  // namespace run
