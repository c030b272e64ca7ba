// SPDX-License-Identifier: MIT
// Centring the window on its screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the top-left corner of the window's frame goes on a screen whose free
// area is `available`. The game centres by the client size: half the free
// width less half the client width, and likewise down, each half truncated.
// The frame (borders, title bar and menu: `frame` is what they add around the
// client area) is then kept inside the free area, its left and top edges
// before its right and bottom ones, so that on a screen too small for the
// window the title bar and the menu still show.
QPoint CentredWindowPlace(const QRect& available, const QSize& client, const QMargins& frame);
