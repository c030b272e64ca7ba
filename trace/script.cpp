// SPDX-License-Identifier: MIT
// plant-trace's script: reading and parsing it.
#include "trace/script.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "run/quote.h"
#include "trace/wait.h"

namespace trace {

namespace {

// Reads the script from standard input and turns its lines into commands. ReadInput fetches raw
// bytes, waiting when none are ready. ParseLine takes a line already split into words, has
// CheckWordCount refuse extra ones, then passes each setting through Number. A malformed line
// throws BadLine and a failed read ReadError, so a caller can tell the two apart.
constexpr const char* ExpectedForms = "expected 'ROD P1 P2 [DAYS]' or 'new'";

long Number(std::string_view word, const char* name, long max)
{
    // Digits only: from_chars alone would also take a minus sign, even on "-0".
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw BadLine{std::string(name) + " " + run::Quote(word) + " is not a whole number from 0 to " +
                      std::to_string(max)};
    long value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // An empty word passes the digit check and is caught here by ec, as is a number too big for a
    // long.
    if (ec != std::errc{} || value > max)
        throw BadLine{std::string(name) + " " + run::Quote(word) + " is outside 0 to " + std::to_string(max)};
    return value;
}

}  // namespace

std::size_t ReadInput(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        // Nothing to read yet: wait, then read again. An interrupted read (EINTR) is simply
        // retried.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            Await(STDIN_FILENO, POLLIN);
        else if (errno != EINTR)
            throw ReadError{std::string("cannot read standard input: ") + std::strerror(errno)};
    }
}

void CheckWordCount(const Words& words)
{
    const bool newGame = words.word[0] == "new";
    const int takes = newGame ? 1 : MaxWords;
    if (words.count <= takes)
        return;
    std::string what = newGame ? "'new' takes nothing after it"
                               : "'ROD P1 P2 [DAYS]' takes at most " + std::to_string(MaxWords) + " words";
    // takes is also the index of the first extra word: for "new 5" it is 1, and word[1] is "5".
    what += ", and " + run::Quote(words.word[takes]) + " is one more";
    // Someone who wrote a note after a command meets the rule here.
    for (int i = 1; i < words.count; ++i) {
        if (words.word[i].starts_with('#')) {
            what += "; '#' starts a comment only as a line's first word";
            break;
        }
    }
    throw BadLine{what};
}

Command ParseLine(const Words& words)
{
    CheckWordCount(words);
    if (words.word[0] == "new")
        return Command{.newGame = true};
    if (words.count < 3)
        throw BadLine{ExpectedForms};
    Command command;
    command.rods = static_cast<int>(Number(words.word[0], "ROD", 100));
    command.pump1 = static_cast<int>(Number(words.word[1], "P1", 100));
    command.pump2 = static_cast<int>(Number(words.word[2], "P2", 100));
    // DAYS may be 0: "50 30 30 0" then moves the bars in TracePanel::Run without running a day.
    command.days = words.count == 4 ? Number(words.word[3], "DAYS", MaxDays) : 1;
    return command;
}

void LineSplitter::TooLong() { throw BadLine{"longer than " + std::to_string(MaxLineBytes) + " bytes"}; }

}  // namespace trace
