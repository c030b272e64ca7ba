// SPDX-License-Identifier: MIT
// plant-trace: runs the plant model without a window. Reads commands from
// standard input, one a line, and prints what the readouts show after each day.
//
//   ROD P1 P2 [DAYS]   set the three controls (0 to 100), then run DAYS days
//                      (default 1, 0 to 100000000)
//   new                start a new game, as the wreck notice's OK button does
//   # ...              a comment; empty lines are skipped too

#include <string>
#include <string_view>
#include <vector>

#include "run/quote.h"
#include "run/standard_descriptors.h"
#include "trace/output.h"
#include "trace/script.h"
#include "trace/trace_panel.h"
#include "trace/wait.h"

namespace {

using namespace trace;

constexpr std::string_view Usage =
    "usage: plant-trace < SCRIPT\n"
    "Runs the plant model without a window: reads commands from standard input,\n"
    "one a line, and prints what the board shows after each day.\n"
    "\n"
    "  ROD P1 P2 [DAYS]  set the control rods and the two pumps (each 0 to 100),\n"
    "                    then run DAYS days (1 if left out, at most 100000000)\n"
    "  new               start a new game, as the wreck notice's OK button does\n"
    "  # ...             a comment; empty lines are skipped too\n"
    "\n"
    "A line holds at most 4 words and 4096 bytes. Exit status: 0 at the end of\n"
    "the input, 2 for a bad line or argument, 1 when reading or writing fails.\n"
    "\n"
    "  --help     print this text\n"
    "  --version  print the version\n";

int Trace(Output& out)
{
    TracePanel panel(out);
    LineSplitter lines;
    std::vector<char> input(1 << 16);
    const auto run = [&](const Words& words) { panel.Run(ParseLine(words)); };
    try {
        for (;;) {
            // A person at a terminal or a program at a pipe sees each line's
            // days before the next line is awaited.
            if (!InputWaiting())
                out.Flush();
            const std::size_t n = ReadInput(input.data(), input.size());
            if (n == 0)
                break;
            lines.Feed(std::string_view(input.data(), n), run);
        }
        lines.Finish(run);
    } catch (const BadLine& bad) {
        out.Flush();
        Complain("plant-trace: line " + std::to_string(lines.LineNumber()) + ": " + bad.what + "\n");
        return 2;
    } catch (const ReadError& error) {
        out.Flush();
        Complain("plant-trace: " + error.what + "\n");
        return 1;
    }
    out.Flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    run::TakeClosedStandardDescriptors();
    Output out;
    try {
        if (argc == 2 && std::string_view(argv[1]) == "--help") {
            out.Write(Usage);
            out.Flush();
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "--version") {
            out.Write("plant-trace " KELVARA_VERSION "\n");
            out.Flush();
            return 0;
        }
        if (argc > 1) {
            const std::string_view first(argv[1]);
            const char* extra = first == "--help" || first == "--version" ? argv[2] : argv[1];
            Complain("plant-trace: unexpected argument " + run::Quote(extra) +
                     ": the script comes on standard input\n"
                     "usage: plant-trace < SCRIPT, plant-trace --help or plant-trace --version\n");
            return 2;
        }
        return Trace(out);
    } catch (const WriteError& error) {
        Complain("plant-trace: " + error.what + "\n");
        return 1;
    }
}
