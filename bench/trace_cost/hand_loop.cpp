// SPDX-License-Identifier: MIT
// The yardstick for plant-trace's cost per day: the same day arithmetic and
// the same output, written as one plain loop with no board in between. It
// reads only `ROD P1 P2 DAYS` and `new` lines, enough for the benchmark's
// script, and reads them with as little work as it can, so that it stays the
// lower bound on lines of a single day too.

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Script lines from standard input act on one State that lives across them: a line of four numbers
// goes to RunDays, which works out each day and appends its text to a shared buffer. The buffer is
// written out when the next piece might not fit, and once more at the end of main. Add, Sub and
// Mul go through unsigned numbers so that overflow wraps round instead of being undefined:
// Add(2147483647, 1) gives -2147483648.
std::int32_t Add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Mul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

char buffer[1 << 16];
std::size_t used = 0;

void Flush()
{
    // A write may take fewer bytes than asked, so the loop carries on from where the last one
    // stopped.
    for (std::size_t done = 0; done < used;) {
        const ssize_t n = write(1, buffer + done, used - done);
        if (n < 0) {
            std::perror("hand loop: write");
            std::exit(1);
        }
        done += static_cast<std::size_t>(n);
    }
    used = 0;
}

// The size must not exceed the whole buffer, since a flush can make no more room than that.
void Put(const char* text, std::size_t size)
{
    if (used + size > sizeof buffer)
        Flush();
    std::memcpy(buffer + used, text, size);
    used += size;
}

char* Number(char* at, std::int32_t value)
{
    // Eleven characters hold the longest value, -2147483648, so a number with its space takes at
    // most 12 bytes.
    at = std::to_chars(at, at + 11, value).ptr;
    *at = ' ';
    return at + 1;
}

// What carries over from one day to the next. rodSum stays equal to the sum of rodHist, and both
// start at zero.
struct State {
    std::int32_t day = 1, a = 15, b1 = 15, b2 = 15, c = 15, d = 15, power = 0, powerSum = 0;
    std::int32_t reserve1 = 200, reserve2 = 200;
    std::int32_t rodSum = 0;
    std::int32_t rodHist[4] = {};
    int rodIdx = 0;
    bool wasRunning = false, wrecked = false;
};

void RunDays(State& s, std::int32_t rods, std::int32_t p1, std::int32_t p2, long days)
{
    for (long n = 0; n < days; ++n) {
        s.day = Add(s.day, 1);
        // The oldest of four rod settings leaves the sum as the new one enters. From a fresh
        // state, rods held at 40 give means of 10, 20, 30 and then 40.
        s.rodSum = s.rodSum - s.rodHist[s.rodIdx] + rods;
        const std::int32_t rodsMean = s.rodSum / 4;
        s.rodHist[s.rodIdx] = rods;
        s.rodIdx = (s.rodIdx + 1) & 3;

        s.a = Add(s.a, 5 * rodsMean);
        // An average weighted 110 to p1. On a first day with a mean of 10 and p1 at 10, a rises
        // from 15 to 65, then becomes (7150 + 150) / 120 = 60.
        s.a = (Add(Mul(s.a, 110), Mul(s.b1, p1))) / (p1 + 110);
        const bool wrnA = s.a > 800;
        if (wrnA)
            s.reserve1 = s.reserve1 < 10 ? 0 : s.reserve1 - 10;
        if (s.a > 100 || p1 > 0)
            s.wasRunning = true;
        const std::int32_t flow = p1 + p2;
        // Without flow there is nothing to divide by, and b1 and b2 keep the previous day's
        // values.
        if (flow > 0) {
            const std::int32_t mix = Add(Mul(s.a, p1), Mul(s.d, p2)) / flow;
            std::int32_t eff = 100 - flow / 8;
            const std::int32_t diff = Sub(s.a, s.d);
            // The three cuts stack. With a flow of 20 and a difference of 10, eff goes from 98 to
            // 78, 62 and 49, rounded down each time.
            if (diff < 50)
                eff = eff * 80 / 100;
            if (diff < 30)
                eff = eff * 80 / 100;
            if (diff < 15)
                eff = eff * 80 / 100;
            s.b1 = Sub(s.a, Mul(Sub(s.a, mix), eff) / 100);
            s.b2 = Add(Mul(Sub(mix, s.d), eff) / 100, s.d);
        }
        const bool wrnB = s.b1 > 500;
        // This comes on top of the cut for wrnA, so reserve1 can lose 20 in one day. Both reserves
        // stop at 0, which the wrecked test relies on.
        if (wrnB) {
            s.reserve1 = s.reserve1 < 10 ? 0 : s.reserve1 - 10;
            s.reserve2 = s.reserve2 < 10 ? 0 : s.reserve2 - 10;
        }
        s.c = Add(Mul(110 - p2, s.c), Mul(s.b2, p2)) / 110;
        // With c at 115, extract is 60, c falls to 55, power is 600 and d becomes 55 - 10 = 45.
        const std::int32_t extract = Mul(Sub(s.c, 15), 60) / 100;
        s.c = Sub(s.c, extract);
        s.power = Mul(extract, 10);
        const bool wrnC = s.power > 2000;
        if (wrnC)
            s.reserve2 = s.reserve2 < 10 ? 0 : s.reserve2 - 10;
        s.powerSum = Add(s.powerSum, s.power);
        s.d = Sub(s.c, Mul(Sub(s.c, 15), 25) / 100);
        const bool wrnD = s.d > 200;
        if (wrnD)
            s.reserve2 = s.reserve2 < 10 ? 0 : s.reserve2 - 10;
        // Once set, this stays until a `new` line; the days still run on.
        if (s.reserve1 == 0 || s.reserve2 == 0)
            s.wrecked = true;

        // A day's line needs at most 127 bytes: ten numbers of 12, four flags and three closing
        // characters. Checking once here lets the writes below go without checks.
        if (used + 128 > sizeof buffer)
            Flush();
        char* at = buffer + used;
        at = Number(at, s.day);
        at = Number(at, s.a);
        at = Number(at, s.b1);
        at = Number(at, s.b2);
        at = Number(at, s.c);
        at = Number(at, s.d);
        at = Number(at, s.power);
        at = Number(at, s.powerSum / s.day);
        at = Number(at, s.reserve1 / 10);
        at = Number(at, s.reserve2 / 10);
        *at++ = wrnA ? '1' : '0';
        *at++ = wrnB ? '1' : '0';
        *at++ = wrnC ? '1' : '0';
        *at++ = wrnD ? '1' : '0';
        std::memcpy(at, s.wrecked ? " W\n" : " -\n", 3);
        used = static_cast<std::size_t>(at + 3 - buffer);

        if (s.wasRunning && p1 == 0 && p2 == 0 && s.a < 100 && s.b1 < 100 && s.b2 < 100 && s.c < 100 && s.d < 100) {
            // Clearing the flag gives the message once per shutdown; a above 100 or p1 above 0
            // arms it again.
            s.wasRunning = false;
            const char text[] = "message: Well done... shut down.\n";
            Put(text, sizeof text - 1);
        }
        if (s.day % 150 == 0) {
            const std::string text = "message: Well done... still running after " + std::to_string(s.day) +
                                     " days. You may want to try to shut down.\n";
            Put(text.data(), text.size());
        }
    }
}

}  // namespace

int main()
{
    State state;
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "new", 3) == 0) {
            state = State{};
            continue;
        }
        // Four numbers apart by single spaces, or the line is skipped.
        long word[4] = {};
        const char* at = line;
        const char* const end = line + std::strlen(line);
        int count = 0;
        // from_chars skips no leading spaces, so a second space in a row ends the parsing and the
        // line is dropped. After the last number, at may pass end, which the loop condition also
        // catches.
        while (count < 4 && at < end) {
            const auto [next, ec] = std::from_chars(at, end, word[count]);
            if (ec != std::errc{})
                break;
            ++count;
            at = next + 1;
        }
        if (count == 4)
            RunDays(state, static_cast<std::int32_t>(word[0]), static_cast<std::int32_t>(word[1]),
                    static_cast<std::int32_t>(word[2]), word[3]);
    }
    Flush();
    return 0;
}
