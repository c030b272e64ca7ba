// SPDX-License-Identifier: MIT
// The board's colours and fonts.
#pragma once

#include <QPalette>

// The window's colours, the same on every desktop: a light grey face with
// black text, white memos, the classic bevel shades and a blue selection. It
// is set on the game window and its message boxes explicitly, so that no
// desktop theme, light or dark, mixes its own colours into the board.
QPalette BoardPalette();
