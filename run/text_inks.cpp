// SPDX-License-Identifier: MIT
// The inks of the red and yellow texts: a hue shaded or outlined until it reads on the face.
#include "run/text_inks.h"

#include <algorithm>
#include <cmath>

namespace run {

namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Past this share of the text colour a red turns brown or pink and a yellow
// olive: the warning no longer looks like one.
constexpr int MostShade = 50;

Rgb Mixed(Rgb hue, Rgb towards, int percent)
{
    const auto mix = [percent](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * percent / 100.0));
    };
    return {mix(hue.red, towards.red), mix(hue.green, towards.green), mix(hue.blue, towards.blue)};
}

}  // namespace

double Luminance(Rgb colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double Contrast(Rgb one, Rgb other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Ink InkOn(Rgb hue, Rgb face, Rgb text)
{
    for (int percent = 0; percent <= MostShade; ++percent) {
        const Rgb shade = Mixed(hue, text, percent);
        if (Contrast(shade, face) >= ReadableContrast)
            return {shade, std::nullopt};
    }
    return {hue, text};
}

}  // namespace run
