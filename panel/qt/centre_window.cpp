// SPDX-License-Identifier: MIT
// Centring the window on its screen.
#include "kit/centre_window.h"

#include <algorithm>

namespace {

// Moves a span of `length` starting at `start` into first..last, keeping its
// start inside when it is longer than the room.
int KeptInside(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last + 1 - length));
}

}  // namespace

QPoint CentredWindowPlace(const QRect& available, const QSize& client, const QMargins& frame)
{
    const QSize outer = client.grownBy(frame);
    const int left = available.left() + available.width() / 2 - client.width() / 2;
    const int top = available.top() + available.height() / 2 - client.height() / 2;
    return {KeptInside(left, outer.width(), available.left(), available.right()),
            KeptInside(top, outer.height(), available.top(), available.bottom())};
}
