// SPDX-License-Identifier: MIT
// The shades of the board's edges and marks: a desktop's shade darkened or lightened until it shows.
#pragma once

#include <initializer_list>

#include "run/text_inks.h"

// How the parts of the board that are not text, a box's or a bar's edge, a
// thumb, a held arrow, the menu's highlight, are drawn on whatever face the
// desktop or the page gives them, so that each shows as well as a control
// must.
namespace run {

// The least contrast at which a control or its state shows against what
// it stands on (WCAG 2.2's for what is not text).
inline constexpr double ShowingContrast = 3.0;

// The shade as the desktop gives it where it shows on every ground; else
// mixed towards the text colour just far enough to show on them all, as a
// classic button's mid-grey shadow stands on its face; else the text colour.
Rgb ShownOn(Rgb shade, std::initializer_list<Rgb> grounds, Rgb text);

// Of the two colours, the one that contrasts more with the ground: what a
// mark or glyph is drawn in on a fill that may be the text colour itself.
Rgb PlainerOn(Rgb ground, Rgb one, Rgb other);

}  // namespace run
