// SPDX-License-Identifier: MIT
// Tests of the unscrambler's failures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "caption/kb73swp.h"
#include "plant/int32.h"
#include "plant/range_error.h"

namespace {

// What the caller sees: the text, or the kind and message of the exception.
std::string Outcome(const std::string& mask, const std::string& scrambled)
{
    try {
        return Unscramble(mask, scrambled);
    } catch (const plant::RangeError& e) {
        return std::string("RangeError: ") + e.what();
    } catch (const plant::int32::DivisionByZero& e) {
        return std::string("DivisionByZero: ") + e.what();
    }
}

const std::string Invalid = "qErr:Invalid char in result.. changes needed in KB73swp.";
const std::string RangeCheck = "RangeError: Range check error";
const std::string DivideByZero = "DivisionByZero: Division by zero";

struct Case {
    const char* name;
    std::string mask;
    std::string scrambled;
    std::string outcome;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class UnscrambleOutcome : public testing::TestWithParam<Case> {};

TEST_P(UnscrambleOutcome, IsTheExpectedOne)
{
    const Case& c = GetParam();
    EXPECT_EQ(Outcome(c.mask, c.scrambled), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(NonPrintableResults, UnscrambleOutcome, testing::Values(
    // 127: 95 + 95 - 0 = 190, less 95 is 95, plus 32 is 127.
    Case{"CodeAbove126ThatStaysAbove126GivesTheErrorText", " ", "\x7F", Invalid},
    Case{"OneNonPrintableCharacterReplacesTheWholeResult", " ", "Ab\x7F", Invalid},
    // 192: 160 + 95 - 0 = 255, the highest a step may reach; the result is 192.
    Case{"HighestStepInRangeStillGivesTheErrorText", " ", "\xC0", Invalid},
    // 200 with '~': 168 + 95 - 94 = 169, less 95 is 74, plus 32 is 'j'.
    Case{"CodeAbove126WithAHighMaskCharacterComesOutPrintable", "x~", "\xC8", "j"},
    // A mask code of 127 gives 0 + 95 - 95 = 0, the lowest a step may reach.
    Case{"LowestStepInRangeGivesASpace", "A\x7F", " ", " "}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(RangeErrors, UnscrambleOutcome, testing::Values(
    Case{"ScrambledCharacterBelow32", "AB", "\x1F", RangeCheck},
    Case{"ScrambledCharacterBelow32AtTheEnd", "AB", "Hello\x01", RangeCheck},
    Case{"ScrambledNulCharacter", "AB", std::string("A\0B", 3), RangeCheck},
    Case{"MaskCharacterBelow32AtTheFirstPosition", "A\x1F", "x", RangeCheck},
    // Position 2 of a two-character mask wraps to its first character.
    Case{"MaskCharacterBelow32ReachedByTheWrap", "\x1F" "A", "xx", RangeCheck},
    // With one position only the mask's second character is read: 120 - 65 is 'W'.
    Case{"MaskCharacterBelow32ThatNoPositionReadsIsNotChecked", "\x1F" "A", "x", "W"},
    // 250 with '!': 218 + 95 - 1 = 312.
    Case{"StepAbove255", "A!", "\xFA", RangeCheck},
    // 193 with a space: 161 + 95 - 0 = 256, one past the highest.
    Case{"StepJustAbove255", " ", "\xC1", RangeCheck},
    // A mask code of 128 gives 0 + 95 - 96 = -1.
    Case{"StepBelowZero", "A\x80", " ", RangeCheck},
    Case{"TextOf256Characters", " ", std::string(256, 'A'), RangeCheck},
    Case{"TextOf255CharactersIsFine", " ", std::string(255, 'A'), std::string(255, 'A')},
    Case{"MaskOf256Characters", std::string(256, ' '), "A", RangeCheck},
    Case{"MaskOf256CharactersWithAnEmptyText", std::string(256, ' '), "", RangeCheck},
    Case{"MaskOf255CharactersIsFine", std::string(255, ' '), "A", "A"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(EmptyMask, UnscrambleOutcome, testing::Values(
    Case{"WithOneCharacterDividesByZero", "", "A", DivideByZero},
    Case{"WithTheLongestTextDividesByZero", "", std::string(255, '~'), DivideByZero},
    // The text's own characters are converted in full before the mask is read.
    Case{"WithACharacterBelow32IsARangeError", "", "A\x1F", RangeCheck},
    Case{"WithATextOf256CharactersIsARangeError", "", std::string(256, 'A'), RangeCheck}),
    CaseName);

}  // namespace
