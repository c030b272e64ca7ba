// SPDX-License-Identifier: MIT
// The shades of the board's edges and marks: a desktop's shade darkened or lightened until it shows.
#include "run/edge_shades.h"

#include <algorithm>
#include <cmath>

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

Rgb ShownOn(Rgb shade, std::initializer_list<Rgb> grounds, Rgb text)
{
    for (int percent = 0; percent <= 100; ++percent) {
        const Rgb mixed = Mixed(shade, text, percent);
        if (std::all_of(grounds.begin(), grounds.end(),
                        [mixed](Rgb ground) { return Contrast(mixed, ground) >= ShowingContrast; }))
            return mixed;
    }
    return text;
}

Rgb PlainerOn(Rgb ground, Rgb one, Rgb other) { return Contrast(one, ground) >= Contrast(other, ground) ? one : other; }

}  // namespace run
