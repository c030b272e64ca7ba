// SPDX-License-Identifier: MIT
// The board's colours and fonts.
#pragma once

#include <QPalette>

#include "run/edge_shades.h"
#include "run/text_inks.h"

// The board's classic colours: a light grey face with black text, white
// memos, the classic bevel shades and a blue selection. The window takes
// them only where the desktop gives Qt no colours of its own.
QPalette BoardPalette();

// Whether the palette is the light one Qt makes up when no platform theme
// gives it colours (a plain X session, Xvfb, the offscreen platform),
// under whichever style.
bool IsQtsOwnPalette(const QPalette& palette);

// The edge of a bar, its thumb and arrow buttons, and a box's shadow: the
// desktop's dark shade where it shows on the face, the track and a button,
// else shaded towards the text until it does.
QColor EdgeShade(const QPalette& palette);

run::Rgb ToRgb(const QColor& colour);
QColor ToColour(run::Rgb colour);
