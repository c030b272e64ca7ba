// plant-trace: runs the plant model without a window. Reads commands from
// standard input, one a line, and prints what the readouts show after each day.
//
//   ROD P1 P2 [DAYS]   set the three controls (0 to 100), then run DAYS days
//                      (default 1, 0 to 100000000)
//   new                start a new game, as the wreck notice's OK button does
//   # ...              a comment; empty lines are skipped too

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "headless_display.h"
#include "plant.h"

namespace {

using plant::Readout;
using plant::ScrollBar;
using plant::Warning;

constexpr long MaxDays = 100000000;

// Days are appended straight into one buffer, written out in large blocks.
class Output {
public:
    ~Output() { Flush(); }
    void Write(std::string_view text) { buffer_ += text; }
    void Write(char c) { buffer_ += c; }
    void WriteIfFull()
    {
        if (buffer_.size() > 1 << 16)
            Flush();
    }
    void Flush()
    {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        std::fflush(stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

struct BadLine {
    std::string what;
};

long Number(const std::string& word, const char* name, long max)
{
    // Digits only: from_chars alone would also take a minus sign, even on "-0".
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw BadLine{std::string(name) + " '" + word + "' is not a whole number from 0 to " +
                      std::to_string(max)};
    long value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || value > max)
        throw BadLine{std::string(name) + " '" + word + "' is outside 0 to " + std::to_string(max)};
    return value;
}

class Trace {
public:
    Trace() : plant_(display_)
    {
        plant_.NewGame();
        display_.SetTimer1Enabled(true);
    }

    void Run(const std::string& line)
    {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty() || words[0][0] == '#')
            return;
        if (words[0] == "new") {
            if (words.size() > 1)
                throw BadLine{"'new' takes nothing after it"};
            display_.HideWreckNotice();
            plant_.NewGame();
            display_.SetTimer1Enabled(true);
            return;
        }
        if (words.size() < 3 || words.size() > 4)
            throw BadLine{"expected 'ROD P1 P2 [DAYS]' or 'new'"};
        const long rods = Number(words[0], "ROD", 100);
        const long p1 = Number(words[1], "P1", 100);
        const long p2 = Number(words[2], "P2", 100);
        const long days = words.size() == 4 ? Number(words[3], "DAYS", MaxDays) : 1;
        display_.SetPosition(ScrollBar::Rods, static_cast<int>(100 - rods));
        display_.SetPosition(ScrollBar::Pump1, static_cast<int>(100 - p1));
        display_.SetPosition(ScrollBar::Pump2, static_cast<int>(100 - p2));
        for (long day = 0; day < days; ++day)
            RunDay();
    }

    Output out;

private:
    void RunDay()
    {
        std::string error;
        try {
            plant_.Timer1Timer();
        } catch (const std::exception& e) {
            error = e.what();
        }
        for (const Readout r : {Readout::Day, Readout::TtureA, Readout::TtureB1, Readout::TTureB2,
                                Readout::TtureC, Readout::TtureD, Readout::PwrNow, Readout::AvgPwr,
                                Readout::ResL1, Readout::ResL2}) {
            out.Write(display_.Caption(r));
            out.Write(' ');
        }
        for (const Warning w : {Warning::TxtWrnA, Warning::TxtWrnB, Warning::TxtWrnC, Warning::TxtWrnD})
            out.Write(display_.WarningVisible(w) ? '1' : '0');
        out.Write(display_.WreckNoticeShown() ? " W\n" : " -\n");
        for (const auto& message : display_.messages) {
            out.Write("message: ");
            out.Write(message.text);
            out.Write('\n');
        }
        display_.messages.clear();
        // A window shows such an error in a box of its own and goes on.
        if (!error.empty()) {
            out.Write("error: ");
            out.Write(error);
            out.Write('\n');
        }
        out.WriteIfFull();
    }

    HeadlessDisplay display_;
    plant::Plant plant_;
};

}  // namespace

int main()
{
    Trace trace;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            trace.Run(line);
        } catch (const BadLine& bad) {
            trace.out.Flush();
            std::cerr << "plant-trace: line " << number << ": " << bad.what << "\n";
            return 2;
        }
    }
    return 0;
}
