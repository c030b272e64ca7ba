// SPDX-License-Identifier: MIT
// A user's word in an error message: printable bytes as they are, every
// other byte as an escape a terminal cannot act on, and a long word cut short.
#include <string>

#include <gtest/gtest.h>

#include "run/quote.h"

namespace {

std::string Escaped(unsigned byte)
{
    static const char* const Hex = "0123456789abcdef";
    return std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
}

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

TEST(Quote, EveryByteOutsidePrintableAsciiIsEscapedAndTheRestKept)
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::string word(1, static_cast<char>(byte));
        std::string inside;
        if (byte == '\\')
            inside = "\\\\";
        else if (byte >= 0x20 && byte <= 0x7e)
            inside = word;
        else
            inside = Escaped(byte);
        EXPECT_EQ(run::Quote(word), "'" + inside + "'") << "byte 0x" << std::hex << byte;
    }
}

TEST(Quote, AWordIsCutAfterThirtyTwoBytesAndSaysSo)
{
    struct Case {
        std::string word;
        std::string quoted;
    };
    const std::string b32(32, 'b');
    const Case cases[] = {
        {"", "''"},
        {b32, "'" + b32 + "'"},
        {b32 + "c", "'" + b32 + "...'"},
        // The cut counts the user's bytes, not the escapes they become.
        {std::string(32, '\x7f') + "z", "'" + Repeated("\\x7f", 32) + "...'"},
        {"a'b \\n", "'a'b \\\\n'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run::Quote(c.word), c.quoted) << "word of " << c.word.size() << " bytes";
}

}  // namespace
