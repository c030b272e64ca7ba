// SPDX-License-Identifier: MIT
// A user's word quoted in an error message: cut short and safe for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace run {

// A word of the user's as an error message quotes it: cut short, and every
// byte a terminal could take for a control shown as an escape.
std::string Quote(std::string_view word);

}  // namespace run
