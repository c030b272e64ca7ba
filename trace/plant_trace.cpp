// plant-trace: runs the plant model without a window. Reads commands from
// standard input, one a line, and prints what the readouts show after each day.
//
//   ROD P1 P2 [DAYS]   set the three controls (0 to 100), then run DAYS days
//                      (default 1, 0 to 100000000)
//   new                start a new game, as the wreck notice's OK button does
//   # ...              a comment; empty lines are skipped too

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "display_outputs.h"
#include "plant.h"

namespace {

using plant::Readout;
using plant::ScrollBar;
using plant::Warning;

constexpr long MaxDays = 100000000;

// Days are formatted straight into one buffer, written out in large blocks.
class Output {
public:
    static constexpr std::size_t Size = 1 << 16;

    Output() : buffer_(Size) {}

    // Room for `size` bytes (at most Size) from the returned position on;
    // Commit says where the written bytes end.
    char* Reserve(std::size_t size)
    {
        if (Size - used_ < size)
            Flush();
        return buffer_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    void Write(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t n = std::min(text.size(), Size - used_);
            std::memcpy(buffer_.data() + used_, text.data(), n);
            used_ += n;
            text.remove_prefix(n);
            if (used_ == Size)
                Flush();
        }
    }

    void Flush()
    {
        std::fwrite(buffer_.data(), 1, used_, stdout);
        std::fflush(stdout);
        used_ = 0;
    }

private:
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// Copies size bytes, at most 16, in a few fixed-size moves: the call of a
// general memcpy costs more than such short copies themselves.
void CopyShort(char* to, const char* from, std::size_t size)
{
    if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// Owns the plant and is its board, keeping what a window would show; one
// day's run ends in the board's line.
class Station : private plant::DisplayOutputs {
public:
    Station() : plant_(*this)
    {
        for (auto& slot : captions_)
            slot.fill(' ');
        captionSizes_.fill(1);
        plant_.NewGame();
    }

    // As the wreck notice's OK button does.
    void NewGame()
    {
        lineEnd_[WreckMark] = '-';
        plant_.NewGame();
    }

    // Each 0 to 100, as the scroll bars show them.
    void SetControls(int rods, int pump1, int pump2)
    {
        positions_[Index(ScrollBar::Rods)] = 100 - rods;
        positions_[Index(ScrollBar::Pump1)] = 100 - pump1;
        positions_[Index(ScrollBar::Pump2)] = 100 - pump2;
    }

    void RunDay(Output& out)
    {
        std::string error;
        try {
            plant_.Timer1Timer();
        } catch (const std::exception& e) {
            error = e.what();
        }

        // Each slot goes over whole, then the cursor steps past its text.
        char* at = out.Reserve(LongestLine);
        for (const Readout r : LineReadouts) {
            const std::size_t i = Index(r);
            std::memcpy(at, captions_[i].data(), Slot);
            at += captionSizes_[i];
        }
        std::memcpy(at, lineEnd_.data(), lineEnd_.size());
        out.Commit(at + lineEnd_.size() - 1);

        if (!messages_.empty()) {
            out.Write(messages_);
            messages_.clear();
        }
        // A window shows such an error in a box of its own and goes on.
        if (!error.empty()) {
            out.Write("error: ");
            out.Write(error);
            out.Write("\n");
        }
    }

private:
    // A caption as the line shows it, with the space after it. The plant
    // writes numbers only, the widest "-2147483648".
    static constexpr std::size_t Slot = 16;

    static constexpr Readout LineReadouts[] = {
        Readout::Day,    Readout::TtureA, Readout::TtureB1, Readout::TTureB2, Readout::TtureC,
        Readout::TtureD, Readout::PwrNow, Readout::AvgPwr,  Readout::ResL1,   Readout::ResL2,
    };
    static constexpr std::size_t LongestLine = std::size(LineReadouts) * Slot + 8;
    static constexpr std::size_t WreckMark = 5;  // in lineEnd_

    template <typename Enum>
    static std::size_t Index(Enum e)
    {
        return static_cast<std::size_t>(e);
    }

    int Position(ScrollBar bar) const override { return positions_[Index(bar)]; }
    void SetPosition(ScrollBar bar, int position) override { positions_[Index(bar)] = position; }
    void SetCaption(Readout label, const std::string& text) override
    {
        const std::size_t size = std::min(text.size(), Slot - 1);
        char* slot = captions_[Index(label)].data();
        CopyShort(slot, text.data(), size);
        slot[size] = ' ';
        captionSizes_[Index(label)] = static_cast<unsigned char>(size + 1);
    }
    void SetWarningVisible(Warning label, bool visible) override { lineEnd_[Index(label)] = visible ? '1' : '0'; }
    void ShowWreckNotice(const plant::Place&) override { lineEnd_[WreckMark] = 'W'; }
    // Every day asked for runs, whatever a window's timer would do.
    void SetTimer1Enabled(bool) override {}
    void ShowMessage(const std::string& text) override
    {
        messages_ += "message: ";
        messages_ += text;
        messages_ += '\n';
    }

    std::array<int, 3> positions_{100, 100, 100};
    std::array<std::array<char, Slot>, 12> captions_;  // each empty at first
    std::array<unsigned char, 12> captionSizes_;
    std::array<char, 8> lineEnd_{'0', '0', '0', '0', ' ', '-', '\n'};  // the warnings and the wreck notice
    std::string messages_;  // the boxes shown since the last line, as printed
    plant::Plant plant_;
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
            station_.NewGame();
            return;
        }
        if (words.size() < 3 || words.size() > 4)
            throw BadLine{"expected 'ROD P1 P2 [DAYS]' or 'new'"};
        const long rods = Number(words[0], "ROD", 100);
        const long p1 = Number(words[1], "P1", 100);
        const long p2 = Number(words[2], "P2", 100);
        const long days = words.size() == 4 ? Number(words[3], "DAYS", MaxDays) : 1;
        station_.SetControls(static_cast<int>(rods), static_cast<int>(p1), static_cast<int>(p2));
        for (long day = 0; day < days; ++day)
            station_.RunDay(out);
    }

    Output out;

private:
    Station station_;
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
    trace.out.Flush();
    return 0;
}
