// SPDX-License-Identifier: MIT
// Tests of the caption unscrambler.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "caption/kb73swp.h"

namespace {

struct Case {
    const char* name;
    std::string mask;
    std::string scrambled;
    std::string plain;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class UnscrambleGives : public testing::TestWithParam<Case> {};

TEST_P(UnscrambleGives, TheExpectedPlainText)
{
    const Case& c = GetParam();
    EXPECT_EQ(Unscramble(c.mask, c.scrambled), c.plain);
}

// Each plain character is 32 + ((s - k') mod 95) with k' the mask character
// after the one at the position, worked out by hand.
INSTANTIATE_TEST_SUITE_P(EdgeCases, UnscrambleGives, testing::Values(
    Case{"EmptyTextWithAOneCharacterMaskGivesNothing", "A", "", ""},
    Case{"EmptyTextWithAnEmptyMaskGivesNothing", "", "", ""},
    // No position reads the mask, so even characters it could not use pass.
    Case{"EmptyTextWithAnUnusableMaskGivesNothing", "\x01\x02", "", ""},
    Case{"OneCharacterMaskIsUsedAtEveryPosition", "!", "Bcd ~", "Abc~}"},
    Case{"SpaceMaskLeavesTheTextAsItIs", " ", "Hello, World~ ", "Hello, World~ "},
    Case{"TildeMaskWrapsTheTopOfTheRangeToASpace", "~", "~ !", " !\""},
    // Positions 1, 2, 3, 4 read b, c, a, b.
    Case{"ScrambledCharacterEqualToItsMaskCharacterGivesASpace", "abc", "bcab", "    "},
    // Reading the mask from its first character would give "\"!".
    Case{"MaskIsReadFromItsSecondCharacter", "AB", "CC", "!\""}),
    CaseName);

// The scrambling that Unscramble undoes: s = 32 + ((p - 32) + (k' - 32)) mod 95,
// with k' the mask character at (i mod m) + 1 for the 1-based position i.
std::string Scramble(const std::string& mask, const std::string& plain)
{
    std::string scrambled;
    for (std::size_t i = 1; i <= plain.size(); ++i) {
        const int p = plain[i - 1];
        const int k = mask[i % mask.size()];
        scrambled += static_cast<char>(32 + ((p - 32) + (k - 32)) % 95);
    }
    return scrambled;
}

std::string Printable()
{
    std::string all;
    for (char c = ' '; c <= '~'; ++c)
        all += c;
    return all;
}

std::string Repeated(const std::string& text, std::size_t length)
{
    std::string out;
    while (out.size() < length)
        out += text[out.size() % text.size()];
    return out;
}

struct RoundTrip {
    const char* name;
    std::string mask;
    std::string plain;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

std::string RoundTripName(const testing::TestParamInfo<RoundTrip>& info) { return info.param.name; }

class UnscrambleUndoesScrambling : public testing::TestWithParam<RoundTrip> {};

TEST_P(UnscrambleUndoesScrambling, ForEveryPrintableText)
{
    const RoundTrip& c = GetParam();
    const std::string scrambled = Scramble(c.mask, c.plain);
    ASSERT_EQ(scrambled.size(), c.plain.size());
    EXPECT_EQ(Unscramble(c.mask, scrambled), c.plain) << "scrambled: " << scrambled;
}

INSTANTIATE_TEST_SUITE_P(Masks, UnscrambleUndoesScrambling, testing::Values(
    RoundTrip{"OneCharacterMask", "Q", "Power up slowly."},
    // Positions 3, 6, 9 and 12 wrap back to the mask's first character.
    RoundTrip{"MaskWrapsAtEveryMultipleOfItsLength", "k3~", "Reactor 800!"},
    RoundTrip{"MaskLongerThanTheText", "The quick brown fox jumps", "Rods"},
    RoundTrip{"MaskAsLongAsTheText", "p0w3r", "Pumps"},
    RoundTrip{"ExtremeMaskCharacters", "~ ", "~~  ~ ~ "},
    RoundTrip{"EveryPrintableCharacter", "z% ~Q", Printable()},
    RoundTrip{"LongestTextWithAMaskUsedFourTimesOver", Repeated("Gq*8 ~n", 63), Repeated(Printable(), 255)},
    RoundTrip{"LongestMaskAndText", Repeated("~+%", 255), Repeated("Kelvara ", 255)}),
    RoundTripName);

}  // namespace
