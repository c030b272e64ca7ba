// SPDX-License-Identifier: MIT
// The inks of the red and yellow texts: a hue shaded or outlined until it reads on the face.
#pragma once

#include <cstdint>
#include <optional>

// How the board's coloured texts, the red warnings and the yellow limits and
// fast pump readouts, are drawn on whatever face the desktop or the page
// gives them, so that each reads at least as well as readable text must.
namespace run {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Red{0xff, 0x00, 0x00};
inline constexpr Rgb Yellow{0xff, 0xff, 0x00};

// The least contrast at which text of the board's size reads (WCAG 2 AA for
// text under 14 points bold).
inline constexpr double ReadableContrast = 4.5;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(Rgb colour);
// From 1 (the same luminance) to 21 (black on white).
double Contrast(Rgb one, Rgb other);

// A coloured text: its fill and, where the fill alone cannot be read on the
// face, an outline round each glyph in the board's text colour.
struct Ink {
    Rgb fill;
    std::optional<Rgb> outline;
    friend constexpr bool operator==(const Ink&, const Ink&) = default;
};

// The hue as it is where it reads on the face; else shaded towards the text
// colour just far enough to read, while it still looks its hue; else pure
// and outlined.
Ink InkOn(Rgb hue, Rgb face, Rgb text);

}  // namespace run
