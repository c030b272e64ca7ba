// SPDX-License-Identifier: MIT
// The shades of the board's edges and marks: a desktop's shade darkened or lightened until it shows.
#include "run/edge_shades.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace run {

namespace {

Rgb Mixed(Rgb from, Rgb towards, int percent)
{
    const auto mix = [percent](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * percent / 100.0));
    };
    return {mix(from.red, towards.red), mix(from.green, towards.green), mix(from.blue, towards.blue)};
}

}  // namespace

// The grounds' luminances are worked out once: the window asks for its
// edges on every paint.
Rgb ShownOn(Rgb shade, std::initializer_list<Rgb> grounds, Rgb text)
{
    std::vector<double> lit;
    for (const Rgb ground : grounds)
        lit.push_back(Luminance(ground));
    for (int percent = 0; percent <= 100; ++percent) {
        const Rgb mixed = Mixed(shade, text, percent);
        const double l = Luminance(mixed);
        if (std::all_of(lit.begin(), lit.end(), [l](double ground) {
                return (std::max(l, ground) + 0.05) / (std::min(l, ground) + 0.05) >= ShowingContrast;
            }))
            return mixed;
    }
    return text;
}

Rgb PlainerOn(Rgb ground, Rgb one, Rgb other) { return Contrast(one, ground) >= Contrast(other, ground) ? one : other; }

}  // namespace run
