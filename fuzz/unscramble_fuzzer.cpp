// SPDX-License-Identifier: MIT
// Feeds Unscramble any mask and text of bytes and aborts on any outcome other
// than a printable result as long as the text, the error text, a range check
// error or, for an empty mask with a non-empty text, a division by zero.
//
// Input: two bytes (low first) give the mask length, taken modulo what is
// left so every input splits; the mask follows and the rest is the text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "caption/kb73swp.h"
#include "plant/int32.h"
#include "plant/range_error.h"

namespace {

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "unscramble outcome not allowed: %s\n", why);
    std::abort();
}

bool Printable(unsigned char c) { return c >= 32 && c <= 126; }

bool AllPrintable(const std::string& s)
{
    for (const char c : s)
        if (!Printable(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The mask characters the positions of the text read: (i mod m) + 1 for
// i = 1 to n, so a mask longer than the text leaves some unread.
bool UsedMaskPrintable(const std::string& mask, std::size_t n)
{
    for (std::size_t i = 1; i <= n; ++i)
        if (!Printable(static_cast<unsigned char>(mask[i % mask.size()])))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t rest = size - 2;
    const std::size_t maskLength = (data[0] | (std::size_t{data[1]} << 8)) % (rest + 1);
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    const std::string mask(bytes, maskLength);
    const std::string text(bytes + maskLength, rest - maskLength);

    const bool lengthsFit = mask.size() <= 255 && text.size() <= 255;
    const bool wellFormed = lengthsFit && AllPrintable(text) && !mask.empty() && UsedMaskPrintable(mask, text.size());
    const auto code = [](char c) { return static_cast<unsigned char>(c); };
    const bool textHasLowCode = std::any_of(text.begin(), text.end(), [&](char c) { return code(c) < 32; });
    // A code above 126 is the only way to a non-printable result.
    const bool textHasHighCode = std::any_of(text.begin(), text.end(), [&](char c) { return code(c) > 126; });

    std::string result;
    try {
        result = Unscramble(mask, text);
    } catch (const plant::RangeError& e) {
        if (std::strcmp(e.what(), "Range check error") != 0)
            Fail("range error with another message");
        if (wellFormed || (text.empty() && lengthsFit))
            Fail("range error for inputs that fit");
        return 0;
    } catch (const plant::int32::DivisionByZero& e) {
        if (std::strcmp(e.what(), "Division by zero") != 0)
            Fail("division error with another message");
        // The text is converted in full before the mask is read.
        if (!mask.empty() || text.empty() || !lengthsFit || textHasLowCode)
            Fail("division error other than for an empty mask with a text that converts");
        return 0;
    } catch (...) {
        Fail("an exception of another kind");
    }

    if (!lengthsFit)
        Fail("a result for an input longer than 255");
    // Without a code above 126 the error text can only be a true result, which
    // the checks below then prove.
    if (result == UnscrambleErrorText && textHasHighCode)
        return 0;
    if (result.size() != text.size())
        Fail("a result of another length than the text");
    if (!AllPrintable(result))
        Fail("a non-printable result");
    if (mask.empty() && !text.empty())
        Fail("a result for an empty mask with a text");

    // For well-formed inputs each plain character scrambles back to the text.
    if (wellFormed)
        for (std::size_t i = 1; i <= text.size(); ++i) {
            const int p = static_cast<unsigned char>(result[i - 1]);
            const int k = static_cast<unsigned char>(mask[i % mask.size()]);
            if (32 + ((p - 32) + (k - 32)) % 95 != static_cast<unsigned char>(text[i - 1]))
                Fail("a result that does not scramble back to the text");
        }
    return 0;
}
