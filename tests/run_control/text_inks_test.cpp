// SPDX-License-Identifier: MIT
// Tests of the ink rule: the contrast each ink reaches and the hue it keeps.
#include "run/text_inks.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

using run::Rgb;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{0xff, 0xff, 0xff};
constexpr Rgb LightFace{0xf0, 0xf0, 0xf0};
constexpr Rgb DarkFace{0x32, 0x32, 0x32};
constexpr Rgb DarkText{0xf0, 0xf0, 0xf0};

TEST(TextInks, ContrastRunsFromOneToTwentyOne)
{
    EXPECT_DOUBLE_EQ(run::Contrast(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(run::Contrast(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(run::Contrast(LightFace, LightFace), 1.0);
    // The figures players measured on the old board.
    EXPECT_NEAR(run::Contrast(run::Yellow, LightFace), 1.06, 0.005);
    EXPECT_NEAR(run::Contrast(run::Red, LightFace), 3.51, 0.005);
}

struct Case {
    const char* name;
    Rgb hue;
    Rgb face;
    Rgb text;
    // What the ink must be: the pure hue, a shade of it, or the pure hue
    // outlined in the text colour.
    enum { Pure, Shaded, Outlined } kind;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InkOn : public testing::TestWithParam<Case> {};

TEST_P(InkOn, ReadsOnTheFaceAndKeepsItsHue)
{
    const Case& c = GetParam();
    const run::Ink ink = run::InkOn(c.hue, c.face, c.text);
    switch (c.kind) {
    case Case::Pure:
        EXPECT_EQ(ink, (run::Ink{c.hue, std::nullopt}));
        EXPECT_GE(run::Contrast(ink.fill, c.face), run::ReadableContrast);
        break;
    case Case::Shaded: {
        ASSERT_FALSE(ink.outline);
        EXPECT_NE(ink.fill, c.hue);
        EXPECT_GE(run::Contrast(ink.fill, c.face), run::ReadableContrast);
        // No further than it must: just past readable, not as far as it could.
        EXPECT_LT(run::Contrast(ink.fill, c.face), run::ReadableContrast + 0.2);
        // Still red: its red channel leads the others.
        EXPECT_GT(ink.fill.red, ink.fill.green + 0x40);
        break;
    }
    case Case::Outlined:
        EXPECT_EQ(ink, (run::Ink{c.hue, c.text}));
        EXPECT_GE(run::Contrast(*ink.outline, c.face), run::ReadableContrast);
        EXPECT_GE(run::Contrast(ink.fill, *ink.outline), run::ReadableContrast);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, InkOn,
    testing::Values(Case{"RedOnLight", run::Red, LightFace, Black, Case::Shaded},
                    Case{"YellowOnLight", run::Yellow, LightFace, Black, Case::Outlined},
                    Case{"RedOnWhite", run::Red, White, Black, Case::Shaded},
                    Case{"YellowOnWhite", run::Yellow, White, Black, Case::Outlined},
                    Case{"RedOnDark", run::Red, DarkFace, DarkText, Case::Shaded},
                    Case{"YellowOnDark", run::Yellow, DarkFace, DarkText, Case::Pure},
                    Case{"RedOnBlack", run::Red, Black, White, Case::Pure},
                    Case{"YellowOnBlack", run::Yellow, Black, White, Case::Pure},
                    // A face too close to red for any red to read on it.
                    Case{"RedOnMidGrey", run::Red, {0x99, 0x99, 0x99}, Black, Case::Outlined}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
