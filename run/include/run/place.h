// SPDX-License-Identifier: MIT
// A control's place on the board, in the design font's pixels.
#pragma once

namespace run {

struct Place {
    int left;
    int top;
    int width;
    int height;
};

}  // namespace run
