// SPDX-License-Identifier: MIT
// Tests of the edge rule: each shade shows on all its grounds, no further from the desktop's than it must be.
#include "run/edge_shades.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

using run::Rgb;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{0xff, 0xff, 0xff};

struct Case {
    const char* name;
    Rgb shade;
    Rgb face;
    Rgb track;
    Rgb text;
    // Whether the desktop's shade shows as it is.
    bool kept;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ShownOn : public testing::TestWithParam<Case> {};

TEST_P(ShownOn, ShowsOnEveryGroundAndStaysNearTheDesktopsShade)
{
    const Case& c = GetParam();
    const Rgb edge = run::ShownOn(c.shade, {c.face, c.track}, c.text);
    EXPECT_GE(run::Contrast(edge, c.face), run::ShowingContrast);
    EXPECT_GE(run::Contrast(edge, c.track), run::ShowingContrast);
    if (c.kept) {
        EXPECT_EQ(edge, c.shade);
        return;
    }
    EXPECT_NE(edge, c.shade);
    // Just past showing on the ground it shows least on, not as far as the
    // text colour.
    EXPECT_LT(std::min(run::Contrast(edge, c.face), run::Contrast(edge, c.track)), run::ShowingContrast + 0.15);
    EXPECT_NE(edge, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, ShownOn,
    testing::Values(
        // The board's grey shadow darkened to a mid grey.
        Case{"LightShadowDarkened", {0xa0, 0xa0, 0xa0}, {0xf0, 0xf0, 0xf0}, {0xe3, 0xe3, 0xe3}, Black, false},
        // A dark desktop's near-black shadow cannot show below its face:
        // it is lightened past it.
        Case{"DarkShadowLightened", {0x19, 0x19, 0x19}, {0x32, 0x32, 0x32}, {0x3a, 0x3a, 0x3a}, {0xf0, 0xf0, 0xf0}, false},
        // White shades on black show already.
        Case{"HighContrastKept", White, Black, Black, White, true},
        // A blue highlight that shows on a light face, and one shaded on a dark one.
        Case{"BlueOnLightKept", {0x00, 0x58, 0xb0}, {0xf0, 0xf0, 0xf0}, {0xf0, 0xf0, 0xf0}, Black, true},
        Case{"BlueOnDarkLightened", {0x00, 0x58, 0xb0}, {0x2b, 0x2b, 0x2b}, {0x2b, 0x2b, 0x2b}, {0xf0, 0xf0, 0xf0}, false}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ShownOnNoMix, FallsBackToTheTextWhereNoShadeBetweenShows)
{
    // Grey text on a grey face: nothing between the shade and the text
    // shows, so the edge is drawn in the text colour.
    constexpr Rgb face{0x80, 0x80, 0x80};
    constexpr Rgb text{0x60, 0x60, 0x60};
    EXPECT_EQ(run::ShownOn({0x70, 0x70, 0x70}, {face, White}, text), text);
}

TEST(PlainerOn, TakesTheColourThatStandsOutMore)
{
    // A held part filled with the text colour takes the face's ink.
    EXPECT_EQ(run::PlainerOn(Black, Black, {0xf0, 0xf0, 0xf0}), (Rgb{0xf0, 0xf0, 0xf0}));
    EXPECT_EQ(run::PlainerOn({0x80, 0x80, 0x80}, Black, {0xf0, 0xf0, 0xf0}), Black);
}

}  // namespace
