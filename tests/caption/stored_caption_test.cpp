// SPDX-License-Identifier: MIT
// Tests of the stored caption.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "caption/kb73swp.h"
#include "caption/stored_caption.h"

namespace {

// Checks the stored mask and scrambled caption, first together by unscrambling them into the
// window's caption, then each alone for its exact length and for characters from 32 to 126. The
// separate checks show which of the two strings is damaged when the first test fails.
TEST(StoredCaption, UnscramblesToTheGamesCaption)
{
    EXPECT_EQ(Unscramble(StoredMask, StoredScrambledCaption), "Kelvara: run a small power plant!");
}

struct Stored {
    const char* name;
    const std::string& text;
    std::size_t length;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Stored& c, std::ostream* out) { *out << c.name; }

std::string StoredName(const testing::TestParamInfo<Stored>& info) { return info.param.name; }

class StoredText : public testing::TestWithParam<Stored> {};

TEST_P(StoredText, HasItsLengthAndOnlyPrintableCharacters)
{
    const Stored& s = GetParam();
    EXPECT_EQ(s.text.size(), s.length);
    for (std::size_t i = 0; i < s.text.size(); ++i) {
        // Through unsigned char, a byte such as 0xC8 is reported as 200; where char is signed it
        // would read as -56.
        const int code = static_cast<unsigned char>(s.text[i]);
        EXPECT_TRUE(code >= 32 && code <= 126) << "code " << code << " at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pair, StoredText, testing::Values(
    Stored{"Mask", StoredMask, 63},
    Stored{"ScrambledCaption", StoredScrambledCaption, 33}),
    StoredName);

}  // namespace
